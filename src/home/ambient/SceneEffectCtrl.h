#pragma once

#include "engine/scene/Component.h"

class Figure;

/// A figure of the scenery that plays its animation a few times, then rests for a while on its first pose.
class SceneEffectCtrl : public Component {
public:
    Ref<Figure> skeletonAnimation;
    /// Rounds between rests.
    int Max = 3;
    float speed = 1;

    void onStart() override { time = GetActionTime(defaultState()); }
    void onUpdate() override;

    /// The state that it is in already plays on. Nothing calls it: the scenery's figures only loop their first state.
    void SetNpcState(int type);

protected:
    /// A state is the position of its animation in the rig.
    virtual int defaultState() const { return 0; }

private:
    /// Starts the state's animation, and says when to start it again.
    float GetActionTime(int ofState);

    int state = -1, index = 0;
    float time = 0, waittime = 0;
};

class BirdCtrl : public SceneEffectCtrl {
    int defaultState() const override { return 1; }
};
