#pragma once

#include <vector>

#include "engine/scene/Component.h"

class JewelObj;

/// What shows when a piece or a layer breaks ("cash" and "crash"). Places are in squares; lives are those left.
class BreakEffects : public Component {
public:
    void JewelCash(Vec2 pos, int colour);
    void BubbleSoapCash(Vec2 pos, int colour);
    void HonnyCash(Vec2 pos, int type);
    void SoapCash(Vec2 pos, int layers);
    void JamCash(Vec2 pos, int layers);
    /// Pizza: the ice blocker.
    void PizzaBreaked(Ref<JewelObj> jewel, int life);
    void SodaBreaked(Vec2 pos, int life);
    void JamBottleBreaked(Vec2 pos, int life);
    void PotBreaked(Vec2 pos);
    void JewellockBreaked(Vec2 pos);
    /// Qiqiu: balloon.
    void QiqiuBreaked(Vec2 pos);
    void FoamBreaked(Vec2 pos);
    void DarkCrash(Vec2 pos);
    /// These two are for a cell that loses its `CellEffect`.
    void IceCrash(Vec2 pos);
    void LockCrash(Vec2 pos);
    /// Pinggai: bottle cap.
    void PinggaiCrash(Vec2 pos, int steps);
    /// Yaoshi: key. Returns the flying key.
    Ref<Object> YaoshiCollect(Vec2 pos);
    /// Guanzi: jar.
    void GuanziBreak(Vec2 pos);
    void ChainboxCash(Vec2 pos, int colour, int life);
    void Chainbox_BCash(Ref<JewelObj> obj);

private:
    /// When the bursts of plain pieces still playing began, in game seconds.
    std::vector<double> bursts_;
};
