#pragma once

#include "engine/scene/Component.h"

class Figure;

/// What the people and the pet have in common, in the house and as a dialogue's portraits.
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
    static constexpr float walkSpeed = 150;

    /// The character's code, such as "QWA".
    std::string Name;
    Ref<Figure> skeletonAnimation;
    int state = -1;

    void SetNpcState(int type);
    float GetAnimationTime(int type) const;
    /// Walks to a local position.
    void MoveToPos(Vec2 pos);
};
