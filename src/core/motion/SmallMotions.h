#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"

class Animator;

/// Spins the backdrop of a magic effect.
class MagicAnim : public Component {
public:
    Ref<Object> MagicBack;
    /// Degrees a frame.
    float speed = -5;

    void onUpdate() override { MagicBack->rotate({0, 0, speed}); }
};

/// Drives the parameter "RotateSpeed" of its animator, from -1.
class MagicRotate : public Component {
public:
    Ref<Animator> animator;

    void onCreate() override;
    /// Multiplies it.
    void ChangeSpeed(float speed);
};

/// Throws its object, nose first, so that it comes down about on a point; then destroys it.
class CurvilinearMotion : public Component {
public:
    /// Seconds of flight.
    float time = 3;
    /// In the parent's space.
    Vec2 pointB{0};
    float g = -10;
    /// Flies without gravity.
    bool is_Straight = false;

    void onStart() override;
    void onFixedStep() override;

private:
    /// At the launch.
    Vec3 speed{0};
    float dTime = 0;
};

/// Hides its object at its start, and shows it again later.
class Delay : public Component {
public:
    float delayTime = 1;

    void onStart() override;
    void DelayFunc() { object().setActive(true); }
};

/// Quxian guiji: a curve's path. For trying curves out: each frame it logs their values and moves by them.
class Quxianguiji : public Component {
public:
    Curve anim_X, anim_Y;
    /// The multiplier.
    float beishu = 0;

    void onUpdate() override;
};
