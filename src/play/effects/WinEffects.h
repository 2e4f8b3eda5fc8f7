#pragma once

#include "engine/scene/Component.h"

class JewelObj;

/// Praise, coins, and the flights of a reshuffle. Places are in squares.
class WinEffects : public Component {
public:
    /// Word 1 to 4.
    void PraiseAnim(int type);
    void AddGoldAni(Vec2 pos);
    /// Gathers the objects on one point.
    void JewelRearrange_back(List<Ref<Object>> list, Vec2 middlePos);
    /// Sends each piece to its square.
    void JewelRearrange_out(List<Ref<JewelObj>> jewelList);
    /// The banner after which the bonus may begin. For a scene to bind.
    void BonusTime();

private:
    Routine BonusTimeAnim();
};
