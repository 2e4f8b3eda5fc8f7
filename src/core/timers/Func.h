#pragma once

#include "core/timers/Cinematic.h"
#include "core/timers/TimeMgr.h"

/// One thing done to one object after `fTime` scaled seconds on the timer list. An object that is gone by then is left
/// alone. The motions read their positions when the delay ends; MotionTimers.h explains their arguments.
namespace Func {

/// Enables the object's animator and cross-fades to a state, over a fraction of that state's length.
void PlayAnim(const Ref<Object>& Gobj, std::string_view AnimName, float CrossFadeTime = 0);
void CallAnim(float fTime, Ref<Object> Gobj, std::string AnimName, float CrossFadeTime = 0);
/// The particles on the object and its active children stop emitting.
void HaltPs(float fTime, Ref<Object> Gobj);
void DelayedSetable(float fTime, Ref<Object> Gobj, bool state);
void DelayDo(float fTime, ArtFunCtionTimer::EventHandler DoSomething);
void Destroy(float fTime, Ref<Entity> Gobj);
/// The copy is made and returned at once, and shown after the delay.
Ref<Object> CreateObj(float fTime, const Ref<Object>& Gobj, const Ref<Object>& TarGobj, Placement CreType,
                      bool SameScaleAsTar);

void LinearMove(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Accr,
                bool isBiasAbsolute, bool isLocal);
/// Nothing in the game calls it: every curved flight here goes through `AnimationCurveTutor`.
void HermiteMove(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Ini_Len,
                 float Ini_Angle, float Fnl_Len, float Fnl_Angle);
void PointAt(float fTime, Ref<Object> Gobj, Ref<Object> TarObj, Vec3 BiasPos, float TargetTime, bool IsFollow,
             bool isBiasAbsolute, bool isLocal);
void Follow(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, float TargetTime);
/// `BiasPos` is the pulse's peak scale. Nothing in the game calls it: the furniture starts its pulse timer itself, and
/// keeps it so that a second pulse cannot overlap the first.
void ScaleChange(float fTime, Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float fristTime, float secondTime,
                 float Accr);

/// Strikes the piece on that object as a special would, once per call; an object gone by then is passed over.
void JewelDestroy(float fTime, Ref<Object> Gobj, int damage, bool is_power);

}  // namespace Func
