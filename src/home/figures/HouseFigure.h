#pragma once

#include "engine/scene/Component.h"

class Figure;

/// A character whose mood the story sets. On its own it is a dialogue's portrait; see `Resident` for the house.
class HouseFigure : public Component {
public:
    /// The rig's animations, in its order.
    enum StateList {
        chijing,  ///< Surprised.
        duihua1,  ///< Talking.
        enter,
        exit,
        huxi,     ///< Idle.
        jiesuan,  ///< Cheering a win.
        jusang,   ///< Dejected.
        shengli,  ///< Delighted.
        shengqi,  ///< Cross.
        teshu1,   ///< Thinking.
        teshu2,   ///< Laughing.
        teshu3,   ///< Shy.
        walk,
    };
    static constexpr int noState = -1;
    static constexpr float walkSpeed = 150;

    /// The character's code, such as "QWA".
    std::string Name;
    Ref<Figure> skeletonAnimation;
    int state = noState;

    virtual void SetNpcState(int type);
    /// How long a state lasts, which for a gesture is a little less than its animation. 0 for an unknown state.
    float GetAnimationTime(int type) const;
    /// Walks to a local position. A portrait stays where it is.
    virtual void MoveToPos(Vec2) {}

protected:
    static bool isState(int type) { return type >= chijing && type <= walk; }

    /// What `enter` loses of its animation's length.
    float enterCut_ = 0.2f;
};
