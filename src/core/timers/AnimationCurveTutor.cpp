/*
 * Moves an object between two local points along a pair of curves, one per axis, and separately
 * eases its scale. SetPos builds both curves and raises Move; onUpdate then samples them on one
 * shared clock. ChangeObjScale starts a second clock that runs independently of the flight.
 */
#include "core/timers/AnimationCurveTutor.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(AnimationCurveTutor) {
    FIELD(pos1);
    FIELD(pos2);
    FIELD(num);
    FIELD(Is_destroy);
    FIELD(Is_Remove);
    FIELD(Speed);
}

namespace {

// At Speed 2 the clock gains 1.5 curve units a second, so a curve of 0.7 takes about 0.47 s.
constexpr float curveLength = 0.7f;
constexpr float curveTimePerSecond = 0.75f;
constexpr float scaleEasing = 1.2f;

}  // namespace

void AnimationCurveTutor::SetPos(Vec2 pos_a, Vec2 pos_b) {
    pos1 = pos_a;
    pos2 = pos_b;
    anim_X = Curve{{0, pos_a.x}, {curveLength, pos_b.x, pos_b.y < pos_a.y ? -num : num}};
    anim_Y = Curve{{0, pos_a.y}, {curveLength, pos_b.y}};
    Move = true;
}

void AnimationCurveTutor::SetPos(Vec2 pos_a, Vec2 pos_b, bool is_destroy, bool is_remove, float speed) {
    SetPos(pos_a, pos_b);
    Is_destroy = is_destroy;
    Is_Remove = is_remove;
    Speed = speed;
}

void AnimationCurveTutor::ChangeObjScale(Vec3 fnlscale, float seconds) {
    CurrentTime = 0;
    ChageScale = true;
    ChaneTime = seconds;
    IniScale = object().localScale();
    FnlScale = fnlscale;
}

void AnimationCurveTutor::onUpdate() {
    if (Move) {
        time += frame::deltaTime() * Speed;
        const Vec2 place(anim_X.at(time * curveTimePerSecond), anim_Y.at(time * curveTimePerSecond));
        object().setLocalPosition(Vec3(place, 0));
        // The comparison is exact, so arrival depends on the curves giving exactly their end
        // values once the clock has passed the last key.
        if (place == pos2 && Is_destroy) destroy(object());
        if (place == pos2 && Is_Remove) RemoveThis();
    }
    if (ChageScale) {
        CurrentTime += frame::deltaTime();
        ChageScale = CurrentTime <= ChaneTime;
        const float progress = CurrentTime < ChaneTime ? CurrentTime / ChaneTime : 1;
        object().setLocalScale(blend(IniScale, FnlScale, std::pow(progress, scaleEasing)));
    }
}
