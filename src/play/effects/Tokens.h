#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class AnimationCurveTutor;
class Figure;

/// Starts `object` on an arc to a local point, where it is destroyed. `bend` is in the units of its parent.
Ref<AnimationCurveTutor> flyOnArc(Object& object, Vec2 target, float bend, float speed = 1);

/// Shows `picture` on the first child of a token, fitted into a square of `side` local units.
void setTokenPicture(Object& token, Sprite picture, float side = 1);

/// Ji: the chick that flies a drop target to its goal.
class JiCtrl : public Component {
public:
    enum class StateList { None = -1, Action1, Action2, Action3, Action4 };

    Ref<Figure> skeletonAnimation;
    StateList state = StateList::None;
    /// Seconds until it falls back to `Action1`.
    float time = 0;

    void SetNpcState(StateList type);
    /// Plays the state's animation and returns how long it lasts.
    float GetActionTime(StateList type);

    void onUpdate() override;
};

/// These two let a clip or a button switch their object's animator.
class CollectAnim : public Component {
public:
    void SetStop();
};

class EnergyTargetAnim : public Component {
public:
    void SetOff();
    void SetOn();
};

/// The pacing of a run of collected tokens. No scene uses it.
class CollectionEffectCtrl : public Component {
public:
    static inline Ref<CollectionEffectCtrl> effect;

    float time = 1, deltaTime = 0;
    List<int> IndexList;

    void onCreate() override;
};
