#pragma once

#include <functional>
#include <optional>

#include "engine/time/DateTime.h"

/// The month card that the player holds.
struct MonthCardObj {
    /// Its one gift has been claimed.
    bool is_getprop = false;
    /// The day on which its coins were last claimed.
    DateTime LastLoginTime;
    DateTime EndTime;
    /// Xubu: a continue. The next free one is due once the server's date has passed this.
    DateTime XubuTime;
};

namespace Protocal {

/// Absent for a player without a card.
inline std::optional<MonthCardObj> monthcardinfo;
/// A card has just been paid for; the server has said whether the player holds one.
inline bool is_buymonth = false, is_MonthCardInfoGet = false;

enum class MonthCardClaim { DailyCoins = 1, Gift, Continue, ContinueOfNewCard };

/// Whether the out-of-steps panel should offer the card's free continue. A refusal makes it false.
bool hasFreeContinue();

void GetShopMonthCard();
void GetUserMonthCard();
/// Claims the daily coins or the gift.
void UserMonthCardReward(MonthCardClaim datatype);
/// Claims a free continue for the level in play, one at a time. `answer` is told whether the server granted it, unless
/// the scene has been left meanwhile; without the server's word it is told nothing, and the next claim of the same
/// level is answered as that one would have been.
void UseMonthCardXubu(MonthCardClaim datatype, std::function<void(bool granted)> answer);

}  // namespace Protocal
