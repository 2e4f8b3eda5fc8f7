#pragma once

#include "board/Kinds.h"
#include "engine/scene/Component.h"

class JewelObj;
class StarBars;

/// Effects of the timed and scored modes, which no level asks for. Places are in squares unless said otherwise.
class SpareEffects : public Component {
public:
    void ScoreEff(int score, Vec2 pos);
    void JewelLockCrash(Vec2 pos);
    void boom(Vec2 pos);
    void FireArrow(Vec2 pos, bool upright);
    void SupFireArrow(Vec2 pos, bool level);

    /// Marks that stay on a piece. No special or booster wears one, so nothing puts them on.
    void Clock(Ref<Object> obj);
    void Enchant(Ref<Object> obj);
    void ThunderRow(Ref<Object> obj, Power power);
    /// A short flash on a piece. The bonus marks its new specials by `SpecialEffects::AddPowerAnim` instead.
    Ref<Object> AddPower_light(Ref<JewelObj> jewel);

    /// Adds a little to the star bars, which appear with their first use.
    void EnergyStar();
    /// Flies a star from a point of the head-up display to the bar that is filling.
    void MiniStar(Vec2 startpos);
    /// A star swells and fades on its way from a world position to the board's origin.
    void StarWinEffect(Vec2 pos);
    /// Shoots a line from the step counter at `target`, and removes both.
    Ref<Object> BonusTime_MGE(Ref<Object> target);

private:
    StarBars& starBars();

    Ref<StarBars> starBars_;
};
