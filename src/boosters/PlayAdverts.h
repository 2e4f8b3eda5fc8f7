#pragma once

#include "boosters/BonusPieces.h"
#include "engine/scene/Component.h"

/// The rewarded adverts around a lost level: a last chance to continue, and a replay with two bonuses.
class PlayAdverts : public Component {
public:
    /// TanChuang: pop-up. It offers the last chance.
    Ref<Object> TanChuangADS;
    /// The replay page's advert button.
    Ref<Object> adstart;

    /// In this try, the last chance has been offered; has been taken.
    bool isShwoXuBuADS = false, is_AdsXubu = false;

    bool offersLastChance() const;
    void OpenTanChuangADS();
    void watchToContinue();
    /// Declines, and goes on to the replay page.
    void CloseTanChuangADS();
    void grantContinue();
    void CloseXuBuGuangGao();

    static bool offersReplay();
    /// Shows the replay button, and draws its bonuses.
    void GetAdrestartProp();
    void AdRestart();
    /// The replay advert's reward.
    void AddADSPropToNextLevel();

private:
    List<BonusPiece> replayBonus_;
};
