#include "story/GestureScrollRect.h"

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"

COMPONENT(GestureScrollRect) {
    BASE(ScrollView);
}

void GestureScrollRect::SetState(GestureScrollRectState, int) {
    PENDING("GestureScrollRect.SetState");
}
