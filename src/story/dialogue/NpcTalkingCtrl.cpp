#include "story/dialogue/NpcTalkingCtrl.h"

#include "engine/scene/Fields.h"

COMPONENT(NpcTalkingCtrl) {}

void NpcTalkingCtrl::onUpdate() {}
