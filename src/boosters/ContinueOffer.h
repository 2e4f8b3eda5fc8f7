#pragma once

#include "boosters/BonusPieces.h"
#include "engine/scene/Component.h"

class Text;

/// Xubu: the offer to go on when the steps have run out. It stays open under the store.
class ContinueOffer : public Component {
public:
    Ref<Object> outofmove;
    /// The price in coins.
    Ref<Text> ContinuedTifeCost;
    Ref<Object> firework, addStepEffPre;

    /// Continues bought with coins in this try.
    int ContinuedTifeTimes = 0;
    /// The month card makes this continue free, and has just been bought for it.
    bool Is_MonthXubu = false, Is_MonthJustBuy = false;

    /// Lays it out and shows it, unless play has gone on meanwhile.
    void SetCountState();
    bool isShown() const;
    void hide();

    /// Continues for coins, or asks the server for the month card's free continue.
    void PlayOn();
    /// Continues without charge or bonus. `is_ad`: from the advert's pop-up, which it closes.
    void IncStep(bool is_ad) { IncStep(stepsOfAContinue, is_ad); }
    void IncStep(int count, bool is_ad);
    void buyContinuePack();
    /// YueKa: the month card.
    void BuyYueKa();
    void AfterYuekaBuy();

    /// Shows "+num" at an object.
    void InsAddStepEffect(Ref<Object> at, int num);

    void onUpdate() override;

private:
    static constexpr int stepsOfAContinue = 5;

    int price() const;
    void drawBonus();
    void showAsFree(bool free);
    void layOutPack();
    void claimFreeContinue();
    void handBack(int count);

    /// What a continue for coins would give besides its steps.
    List<BonusPiece> bonus_;
};
