/*
 * Bobs a pointer between a base point and a point `juli` away, by working out its position from
 * the time left in the present leg. `AniBegin` has to be called first; until then, and for an
 * unknown side, the object isn't moved.
 */
#include "home/guides/ArrowObj.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(ArrowObj) {
    FIELD(fTime);
    FIELD(juli);
}

void ArrowObj::AniBegin(Vec2 p, int type) {
    is_begin = true;
    pos = p;
    Type = type;
}

void ArrowObj::onUpdate() {
    if (!is_begin) return;
    if (time > 0) {
        time -= frame::deltaTime();
    } else {
        time = fTime;
        is_first = !is_first;
    }
    if (Type != above && Type != below) return;
    // With a leg of 0.5 seconds and 0.1 left, progress is 0.8: 80 of 100 units away on the outward
    // leg, 20 on the way back.
    const float progress = clamp01((fTime - time) / fTime);
    const float way = (is_first ? progress : 1 - progress) * (Type == above ? juli : -juli);
    object().setLocalPosition(Vec3(pos.x, pos.y + way, 0));
}
