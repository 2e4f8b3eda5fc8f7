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

/// Makes a bomb pulse.
class JewelBoomAni : public Component {};
