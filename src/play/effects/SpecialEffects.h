#pragma once

#include "board/Kinds.h"
#include "engine/scene/Component.h"

class JewelObj;

/// The effects of special pieces and boosters. Places are in squares.
class SpecialEffects : public Component {
public:
    /// The light balls of a colour clear's first and second wave.
    Ref<Object> MGE(Vec2 pos, Vec2 target);
    Ref<Object> MGENext(Vec2 pos, Vec2 target);
    /// Hecheng: the merge of two swapped specials.
    void HechengLightning(Ref<JewelObj> jewelobj, Ref<JewelObj> selector, float time);
    void HechengEnd(Vec2 pos);
    /// A piece becomes special: in the bonus, or by a booster.
    void AddPowerAnim(int colour, Vec2 pos);
    void PopUseAnim(int colour, Vec2 pos, Power power);
    /// A hammer strikes: 1 small, 2 cross, 3 scatter.
    void UsePropBoom(int type, Vec2 pos);
};

/// Makes a bomb breathe: wider and flatter for a second, then back.
class JewelBoomAni : public Component {
public:
    float scale_x = 1, scale_y = 1;
    /// Runs from 1 down to -1 in each breath.
    float time = 1;

    void onStart() override;
    void onUpdate() override;
};

/// The line between two merging pieces. It hangs from `middle` and follows `target` for as long as both exist.
class HechengTrailCtrl : public Component {
public:
    Ref<Object> target, middle;

    void SetMagicLightningInfo(Ref<Object> to, Ref<Object> from);
    void onUpdate() override;
};
