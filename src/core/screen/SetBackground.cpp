#include "core/screen/SetBackground.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "play/PLayerInfo.h"

void SetBackground::onStart() {
    const int index = PLayerInfo::BACKGROUND;
    if (index >= 0 && index < Background.size()) object().require<SpriteRenderer>()->sprite = Background[index];
}

COMPONENT(SetBackground) {
    REQUIRED_FIELD(Background);
}
