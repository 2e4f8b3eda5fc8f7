/*
 * Turns a move into a clip of straight-line curves and plays it on the object's own ClipPlayer.
 * The three public functions differ only in the starting point, the number of axes driven and
 * whether the object is activated first.
 */
#include "core/timers/Ulti.h"

#include "engine/anim/ClipPlayer.h"

namespace {

void slide(Object& object, Vec3 from, Vec3 to, int axes, float duration) {
    static constexpr std::string_view properties[] = {"localPosition.x", "localPosition.y", "localPosition.z"};
    Clip clip;
    for (int axis = 0; axis < axes; ++axis)
        clip.setCurve("", properties[axis], Curve::linear(0, from[axis], duration, to[axis]));
    clip.setCurve("", "m_Enabled", Curve::linear(0, 1, duration, 0));

    const Ref<ClipPlayer> player = object.require<ClipPlayer>();
    // The clip's last curve leaves the player switched off, so each new slide has to switch it on
    // again.
    player->setEnabled(true);
    player->addClip("Moveto", std::move(clip));
    player->play("Moveto");
}

}  // namespace

void Ulti::MoveTo(const Ref<Object>& obj, Vec2 NewPos, float duration) {
    obj->setActive(true);
    // With two axes the 0 given for z is not read, and the object keeps its depth.
    slide(*obj, obj->localPosition(), Vec3(NewPos, 0), 2, duration);
}

void Ulti::MoveTo(const Ref<Object>& obj, Vec3 NewPos, float duration) {
    obj->setActive(true);
    slide(*obj, obj->localPosition(), NewPos, 3, duration);
}

void Ulti::MoveTo(const Ref<Object>& obj, Vec2 startpos, Vec2 NewPos, float duration, float z) {
    slide(*obj, Vec3(startpos, z), Vec3(NewPos, z), 3, duration);
}
