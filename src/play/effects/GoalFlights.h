#pragma once

#include "engine/scene/Component.h"

class JewelObj;

/// Flies what has been collected from `jewelPos`, in squares, to goal `i` of the panel.
class GoalFlights : public Component {
public:
    enum class Token { Plate = 1, Ice = 2, Honey = 3 };

    /// Starts after `waittime`, from `start` if there is one.
    void TargetMove(Ref<JewelObj> tmp, Vec2 jewelPos, int i, Ref<Object> start, float waittime);
    /// Baomihua: the popcorn of a pot.
    void BaomihuaTargetMove(Ref<JewelObj> tmp, Vec2 jewelPos, int i, float waittime);
    void ObjTargetMove(Vec2 jewelPos, Token type, int i);
    /// Ji: the chick that a drop target is.
    void TargetJiMove(Vec2 jewelPos, int i);

    /// Takes `scale` off the size of the token's picture in every frame of `time` seconds.
    static Routine JewelMoveSmall(Ref<Object> obj, float time, float scale);
};
