#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "store/offers/OfferPanel.h"

enum class ExchangeCard { Month = 1, Week = 2 };

/// Duihuan: exchange. A right to a code for a video membership.
struct DuiHuanReward {
    /// 1 once it has been exchanged, 0 before.
    int isDuiHuan = 0;
    ExchangeCard DuiHuanCardType{};
    std::string DuiHuanCardKey;
};

/// The home scene's panel in which rights are exchanged for codes.
class ExchangeCards : public OfferPanel {
public:
    // The activities that hand out the cards are `DataBaseLoad::ActWeekCard` and `ActMonthCard`.

    /// A right has just been recorded, so the panel should open.
    bool Is_VipManthCardGet = false, Is_VipWeekCardGet = false;

    /// The home controller calls it in every frame.
    void openIfDue();
    void DuiHuanCardOpen();
    void DuiHuanCardClose();
    /// Qianwang: go to where that card is earned.
    void DuiHuanCardMonthQianWang();
    void DuiHuanCardWeekQianWang();
    void DuiHuanCardHelp();
    void DuiHuanCardDuiHuan(ExchangeCard duiHuanCardState);
    void showDuiHuanCard(int monthNum, int weekNum, const List<DuiHuanReward>& userKey);

private:
    void showRight(const DuiHuanReward& right);
};

// Shiping quanyi: video rights.
namespace Protocal {

/// Records a right that the player has earned.
void GetShiPingQuanYiKey(ExchangeCard type);
/// Fills the panel.
void GetShiPingQuanYi();
void GetShiPingQuanYiDuihuan(ExchangeCard type);

}  // namespace Protocal
