#pragma once

#include "core/timers/TimeMgr.h"
#include "engine/scene/Object.h"

/// Changes one property of one object on every pass, and ends exactly on its end value. It ends quietly when the
/// object is gone. Start one with `TimeMgr::run<LinearMoveTimer>(...)`.
class MotionTimer : public ArtFunCtionTimer {
public:
    void GoUpdate(float DeltaTime) override;

    Ref<Object> Gobj;

protected:
    MotionTimer(Ref<Object> driven, float duration);

    /// `progress` runs from 0 to exactly 1.
    virtual void apply(float progress) = 0;
    virtual bool hasItsObjects() const { return static_cast<bool>(Gobj); }
    /// For constructors: a motion that takes no time ends there.
    void jumpIfInstant();
};

/// `Accr` is the easing exponent: 1 keeps the speed, more starts slowly, less ends slowly.
class LinearMoveTimer final : public MotionTimer {
public:
    /// Ends at `BiasPos` from `TarGobj`; without a target, or with `isLocal`, `BiasPos` is itself the world point.
    LinearMoveTimer(Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Accr,
                    bool isBiasAbsolute, bool isLocal);

    float Accr;
    Vec3 IniWorldPos, FnlWorldPos;

private:
    void apply(float progress) override;
};

class LinearLocalMoveTimer final : public MotionTimer {
public:
    LinearLocalMoveTimer(Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Accr);

    float Accr;
    Vec3 IniLocalPos, FnlLocalPos;

private:
    void apply(float progress) override;
};

/// Turns in the plane until the object's +x axis points at `BiasPos` from `TarObj`.
class RotationTimer final : public MotionTimer {
public:
    RotationTimer(Ref<Object> Gobj, Ref<Object> TarObj, Vec3 BiasPos, float TargetTime, bool IsFollow,
                  bool isBiasAbsolute, bool isLocal);

    Ref<Object> TarObj;
    Vec3 BiasPos;
    bool IsFollow, isBiasAbsolute, isLocal;
    /// Degrees about z.
    float IniRot = 0, TargetRot = 0;
    Vec3 FnlWorldPos;

private:
    void aim();
    void apply(float progress) override;
};

/// Keeps the object on another; a time of 0 or less means until one of them is gone.
class FollowTimer final : public MotionTimer {
public:
    FollowTimer(Ref<Object> Gobj, Ref<Object> TarGobj, float TargetTime);

    Ref<Object> TarGobj;

private:
    bool hasItsObjects() const override { return Gobj && TarGobj; }
    void apply(float) override { Gobj->setPosition(TarGobj->position()); }
};

/// A pulse: goes to `BiasScale` while sinking a little, then comes back. With no second time it stays there.
class ScaleChangeTimer final : public MotionTimer {
public:
    ScaleChangeTimer(Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasScale, float FristTime, float SecondTime,
                     float Accr);

    void GoUpdate(float DeltaTime) override;

    float TargetFirstTime, TargetSecondTime, Accr;
    Vec3 IniScale, FnlScale, Inipos, Fnlpos;
    float CurrentFirstTime = 0, CurrentSecondTime = 0;

private:
    void apply(float depth) override;
};

/// A cubic curve to `BiasPos` from `TarGobj`. The tangents' angles are radians. Only `Func::HermiteMove` starts one,
/// and nothing in the game calls that.
class HermiteMoveTimer final : public MotionTimer {
public:
    HermiteMoveTimer(Ref<Object> Gobj, Ref<Object> TarGobj, Vec3 BiasPos, float TargetTime, float Ini_Len,
                     float Ini_Angle, float Fnl_Len, float Fnl_Angle);

    Vec3 IniWorldPos, FnlWorldPos, IniDir, FnlDir;

private:
    void apply(float t) override;
};

/// Changes a float of the material of the object's sprite renderer. No effect of the game fades a material value
/// this way yet, so nothing starts one.
class MaterialTimer final : public MotionTimer {
public:
    MaterialTimer(Ref<Object> Gobj, std::string ParamName, float TargetParam, float TargetTime);

    std::string ParamName;
    float IniParam, TargetParam;

private:
    void apply(float progress) override;
};

/// Nothing starts one: the music and the sound effects set their volumes from the settings, and never fade.
class AudioFadeTimer final : public MotionTimer {
public:
    AudioFadeTimer(Ref<Object> Gobj, float StartVol, float TargetVol, float PeriodTime);

    float StartVol, TargetVol;

private:
    void apply(float progress) override;
};
