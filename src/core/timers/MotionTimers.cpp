/*
 * Implements timers that drive one aspect of an object from a start value to an end value. TimeMgr
 * advances each timer through GoUpdate, which turns elapsed time into a progress that the
 * subclass's apply writes to the object. The shared GoUpdate checks that the objects a motion
 * needs still exist before it calls apply. ScaleChangeTimer replaces it with a version in two
 * phases. A finished timer queues its own removal.
 */
#include "core/timers/MotionTimers.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float untilGone = 9999;
constexpr Vec3 pulseSink{0, 10, 0};

// A relative bias grows with the target: 10 on x at world scale 2 gives 20 units, while an
// absolute one stays 10.
Vec3 offsetFrom(const Object& target, Vec3 bias, bool isAbsolute) {
    return target.position() + (isAbsolute ? bias : bias * target.worldScale());
}

Vec3 tangent(Vec3 along, float length, float angle) {
    Vec3 result = normalized(along) * std::cos(angle) * length;
    result.y = std::sin(angle) * length;
    return result;
}

}  // namespace

MotionTimer::MotionTimer(Ref<Object> driven, float duration) : ArtFunCtionTimer(duration), Gobj(std::move(driven)) {
    isTicking = static_cast<bool>(Gobj);
}

void MotionTimer::GoUpdate(float DeltaTime) {
    isTicking = isTicking && hasItsObjects();
    if (isTicking) {
        CurrentTime += DeltaTime;
        isTicking = CurrentTime <= TargetTime;
        // A step past the end is cut to 1: with TargetTime 1 and steps of 0.4, progress is 0.4,
        // 0.8, then 1 in the pass that also stops the timer.
        apply(CurrentTime < TargetTime ? CurrentTime / TargetTime : 1);
    }
    if (!isTicking) TimeMgr::RemoveTimer(*this);
}

// Subclass constructors call this last, once apply has its start and end values. The base
// constructor could not, since apply is still pure virtual there. The stopped timer still joins
// the list and leaves it in its next pass.
void MotionTimer::jumpIfInstant() {
    if (TargetTime > 0) return;
    isTicking = false;
    apply(1);
}

LinearMoveTimer::LinearMoveTimer(Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Accr,
                                 bool isBiasAbsolute, bool isLocal)
    : MotionTimer(Gobj, TargetTime), Accr(Accr) {
    if (!Gobj) return;
    IniWorldPos = Gobj->position();
    FnlWorldPos = TarGobj && !isLocal ? offsetFrom(*TarGobj, BiasPos, isBiasAbsolute) : BiasPos;
    jumpIfInstant();
}

void LinearMoveTimer::apply(float progress) {
    Gobj->setPosition(blend(IniWorldPos, FnlWorldPos, std::pow(progress, Accr)));
}

LinearLocalMoveTimer::LinearLocalMoveTimer(Ref<Object> Gobj, Ref<Object>, Vec3 BiasPos, float TargetTime, float Accr)
    : MotionTimer(Gobj, TargetTime), Accr(Accr), FnlLocalPos(BiasPos) {
    if (!Gobj) return;
    IniLocalPos = Gobj->localPosition();
    jumpIfInstant();
}

void LinearLocalMoveTimer::apply(float progress) {
    Gobj->setLocalPosition(blend(IniLocalPos, FnlLocalPos, std::pow(progress, Accr)));
}

RotationTimer::RotationTimer(Ref<Object> Gobj, Ref<Object> TarObj, Vec3 BiasPos, float TargetTime, bool IsFollow,
                             bool isBiasAbsolute, bool isLocal)
    : MotionTimer(Gobj, TargetTime),
      TarObj(std::move(TarObj)),
      BiasPos(BiasPos),
      IsFollow(IsFollow),
      isBiasAbsolute(isBiasAbsolute),
      isLocal(isLocal),
      FnlWorldPos(BiasPos) {
    if (!Gobj) return;
    TargetRot = IniRot = Gobj->rotation().z;
    aim();
    jumpIfInstant();
}

void RotationTimer::aim() {
    if (TarObj && isLocal) {
        Vec3 local = BiasPos;
        const Vec3 scale = TarObj->worldScale();
        // toWorld applies the target's scale, so an absolute bias is divided by it first: 10 at
        // scale 2 becomes 5 and comes out as 10. A zero scale gives 0 in place of a division by
        // zero.
        for (int axis = 0; axis < 3 && isBiasAbsolute; ++axis)
            local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
        FnlWorldPos = TarObj->toWorld(local);
    } else if (TarObj) {
        FnlWorldPos = offsetFrom(*TarObj, BiasPos, isBiasAbsolute);
    }
    const Vec2 direction = FnlWorldPos - Gobj->position();
    if (direction != Vec2(0)) TargetRot = glm::degrees(std::atan2(direction.y, direction.x));
}

void RotationTimer::apply(float progress) {
    if (IsFollow) aim();
    // The remainder keeps the turn within -180 to 180 degrees. From 350 to 10 it is 20, so the
    // angle runs -10, 0, 10 at progress 0, 0.5 and 1, not back through 180.
    const float shortestTurn = std::remainder(TargetRot - IniRot, 360.f);
    Gobj->setRotation({0, 0, TargetRot - shortestTurn * (1 - progress)});
}

FollowTimer::FollowTimer(Ref<Object> Gobj, Ref<Object> TarGobj, float TargetTime)
    : MotionTimer(std::move(Gobj), TargetTime > 0 ? TargetTime : untilGone), TarGobj(std::move(TarGobj)) {
    // The base constructor looks only at Gobj; this adds the target.
    isTicking = hasItsObjects();
}

ScaleChangeTimer::ScaleChangeTimer(Ref<Object> Gobj, Ref<Object>, Vec3 BiasScale, float FristTime, float SecondTime,
                                   float Accr)
    : MotionTimer(Gobj, 0), TargetFirstTime(FristTime), TargetSecondTime(SecondTime), Accr(Accr), FnlScale(BiasScale) {
    if (!Gobj) return;
    IniScale = Gobj->localScale();
    Inipos = Gobj->localPosition();
    Fnlpos = Inipos - pulseSink;
    isTicking = FristTime > 0;
}

void ScaleChangeTimer::GoUpdate(float DeltaTime) {
    isTicking = isTicking && Gobj;
    if (!isTicking) return TimeMgr::RemoveTimer(*this);

    CurrentFirstTime += DeltaTime;
    if (CurrentFirstTime <= TargetFirstTime) return apply(std::pow(CurrentFirstTime / TargetFirstTime, Accr));

    // With times 1 and 2, Accr 1 and steps of 0.5, depth goes 0.5, 1, then 0.75, 0.5, 0.25, 0.
    CurrentSecondTime += DeltaTime;
    apply(TargetSecondTime > 0 ? 1 - std::pow(clamp01(CurrentSecondTime / TargetSecondTime), Accr) : 1);
    isTicking = CurrentSecondTime <= TargetSecondTime;
    if (!isTicking) TimeMgr::RemoveTimer(*this);
}

void ScaleChangeTimer::apply(float depth) {
    Gobj->setLocalScale(blend(IniScale, FnlScale, depth));
    Gobj->setLocalPosition(blend(Inipos, Fnlpos, depth));
}

// The order in which the members are declared matters: IniDir needs both points, and FnlDir needs
// IniDir.
HermiteMoveTimer::HermiteMoveTimer(Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Ini_Len,
                                   float Ini_Angle, float Fnl_Len, float Fnl_Angle)
    : MotionTimer(Gobj, TargetTime),
      IniWorldPos(Gobj->position()),
      FnlWorldPos(TarGobj->position() + BiasPos),
      IniDir(tangent(FnlWorldPos - IniWorldPos, Ini_Len, Ini_Angle)),
      FnlDir(tangent(IniDir, Fnl_Len, Fnl_Angle)) {}

void HermiteMoveTimer::apply(float t) {
    // At t 0.5 the points weigh 0.5 each and the tangents 0.125 and -0.125. At 0 and 1 a single
    // point has weight 1 and the rest 0, so the path meets both ends.
    const float t2 = t * t, t3 = t2 * t;
    Gobj->setPosition((2 * t3 - 3 * t2 + 1) * IniWorldPos + (3 * t2 - 2 * t3) * FnlWorldPos +
                      (t3 - 2 * t2 + t) * IniDir + (t3 - t2) * FnlDir);
}

MaterialTimer::MaterialTimer(Ref<Object> Gobj, std::string ParamName, float TargetParam, float TargetTime)
    : MotionTimer(Gobj, TargetTime),
      ParamName(ParamName),
      IniParam(Gobj->require<SpriteRenderer>()->material.getFloat(ParamName)),
      TargetParam(TargetParam) {}

void MaterialTimer::apply(float progress) {
    Gobj->require<SpriteRenderer>()->material.setFloat(ParamName, blend(IniParam, TargetParam, progress));
}

AudioFadeTimer::AudioFadeTimer(Ref<Object> Gobj, float StartVol, float TargetVol, float PeriodTime)
    : MotionTimer(std::move(Gobj), PeriodTime), StartVol(StartVol), TargetVol(TargetVol) {
    // Sets the start volume now, before the timer's first pass.
    apply(0);
}

void AudioFadeTimer::apply(float progress) {
    Gobj->require<AudioSource>()->volume = blend(StartVol, TargetVol, progress);
}
