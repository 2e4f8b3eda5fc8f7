#include "home/DailyQueue.h"

#include "engine/scene/Fields.h"

COMPONENT(DailyQueue) {}

void DailyQueue::OnUpdate() {}
