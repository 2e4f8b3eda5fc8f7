#include "core/screen/SetBackground.h"

#include "engine/base/Pending.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

void SetBackground::onStart() {
    PENDING("PLayerInfo.BACKGROUND");  // It is the index.
    const int index = 0;
    if (index >= 0 && index < Background.size()) object().require<SpriteRenderer>()->sprite = Background[index];
}

COMPONENT(SetBackground) {
    REQUIRED_FIELD(Background);
}
