/*
 * As it starts, picks the sprite at `PLayerInfo::BACKGROUND`; an index outside the list leaves the
 * renderer's sprite as it was.
 */
#include "core/screen/SetBackground.h"

#include "core/player/PLayerInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

void SetBackground::onStart() {
    const int index = PLayerInfo::BACKGROUND;
    if (index >= 0 && index < Background.size()) object().require<SpriteRenderer>()->sprite = Background[index];
}

COMPONENT(SetBackground) {
    REQUIRED_FIELD(Background);
}
