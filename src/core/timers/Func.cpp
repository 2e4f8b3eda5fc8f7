/*
 * Schedules single actions on scene objects by wrapping each in a callback for TimeMgr::Wait. The
 * callbacks hold copies of their arguments, because they run after the caller has returned, and
 * those that call into an object test the reference at that moment. Motions go through runLater,
 * which builds the motion timer only when the delay ends. PlayAnim and the copying in CreateObj
 * happen at once.
 */
#include "core/timers/Func.h"

#include "core/timers/MotionTimers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Particles.h"
#include "pieces/JewelObj.h"

namespace {

template <class Motion, class... Args>
void runLater(float delay, Args... args) {
    // Building the timer inside the callback makes its constructor read the object's start state
    // then, not at the call. The new timer joins the end of the list during a pass, so it gets its
    // first step in that same pass.
    TimeMgr::Wait(delay, [=] { TimeMgr::run<Motion>(args...); });
}

}  // namespace

namespace Func {

void PlayAnim(const Ref<Object>& Gobj, std::string_view AnimName, float CrossFadeTime) {
    if (!Gobj) return;
    const Ref<Animator> animator = Gobj->require<Animator>();
    animator->setEnabled(true);
    animator->crossFade(AnimName, CrossFadeTime);
}

void CallAnim(float fTime, Ref<Object> Gobj, std::string AnimName, float CrossFadeTime) {
    // AnimName is a std::string here so that the callback owns the text; a captured
    // std::string_view could outlive the characters it points to.
    TimeMgr::Wait(fTime, [=] { PlayAnim(Gobj, AnimName, CrossFadeTime); });
}

void HaltPs(float fTime, Ref<Object> Gobj) {
    TimeMgr::Wait(fTime, [=] {
        if (Gobj) stopParticles(*Gobj);
    });
}

void DelayedSetable(float fTime, Ref<Object> Gobj, bool state) {
    TimeMgr::Wait(fTime, [=] {
        if (Gobj) Gobj->setActive(state);
    });
}

void DelayDo(float fTime, ArtFunCtionTimer::EventHandler DoSomething) {
    TimeMgr::Wait(fTime, std::move(DoSomething));
}

void Destroy(float fTime, Ref<Entity> Gobj) {
    TimeMgr::Wait(fTime, [=] { Cinematic::Kill(Gobj); });
}

Ref<Object> CreateObj(float fTime, const Ref<Object>& Gobj, const Ref<Object>& TarGobj, Placement CreType,
                      bool SameScaleAsTar) {
    Ref<Object> made = Cinematic::Create(Gobj, TarGobj, CreType, SameScaleAsTar);
    // Cinematic::Create returns the copy inactive, and this call is what shows it. Even a delay of
    // 0 waits for a pass with a positive time step.
    DelayedSetable(fTime, made, true);
    return made;
}

void LinearMove(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Accr,
                bool isBiasAbsolute, bool isLocal) {
    runLater<LinearMoveTimer>(fTime, Gobj, TarGobj, BiasPos, TargetTime, Accr, isBiasAbsolute, isLocal);
}

void HermiteMove(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Ini_Len,
                 float Ini_Angle, float Fnl_Len, float Fnl_Angle) {
    runLater<HermiteMoveTimer>(fTime, Gobj, TarGobj, BiasPos, TargetTime, Ini_Len, Ini_Angle, Fnl_Len, Fnl_Angle);
}

void PointAt(float fTime, Ref<Object> Gobj, Ref<Object> TarObj, Vec3 BiasPos, float TargetTime, bool IsFollow,
             bool isBiasAbsolute, bool isLocal) {
    runLater<RotationTimer>(fTime, Gobj, TarObj, BiasPos, TargetTime, IsFollow, isBiasAbsolute, isLocal);
}

void Follow(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, float TargetTime) {
    runLater<FollowTimer>(fTime, Gobj, TarGobj, TargetTime);
}

void ScaleChange(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float fristTime, float secondTime,
                 float Accr) {
    runLater<ScaleChangeTimer>(fTime, Gobj, TarGobj, BiasPos, fristTime, secondTime, Accr);
}

void JewelDestroy(float fTime, Ref<Object> Gobj, int damage, bool is_power) {
    TimeMgr::Wait(fTime, [=] {
        if (Gobj) Gobj->require<JewelObj>()->Destroy(damage, is_power, 0, true, false);
    });
}

}  // namespace Func
