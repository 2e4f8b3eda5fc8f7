#pragma once

#include <string>
#include <string_view>

#include "core/tables/RewardTables.h"

class Json;

/// The goods that a reward string can name. The ids between the named ones follow the same order.
enum class PropId {
    Coins = 1001,
    Magic,
    Six,
    LihgtBoom,
    SingleBoom,
    CRBoom,
    SplitBoom,
    Energy,
    Stars,
    AddStep,
    /// One booster of each `BoosterKind`, good for as many minutes as the count says.
    FirstTimed,
    LastTimed = 1017,
    /// Counted in minutes.
    UnlimitedEnergy,
    // These are only ever shown.
    MonthCard,
    WeekCard,
    GiftCard10,
    GiftCard20,
    GiftCard50,
};

struct RewardItem {
    PropId id{};
    int count = 0;

    bool isTimedBooster() const { return id >= PropId::FirstTimed && id <= PropId::LastTimed; }
    bool operator==(const RewardItem&) const = default;
};

/// Rewards come as a string, "1001_500,1002_1", or as a row of the reward table. All of this works in any scene.
namespace Rewards {

/// A malformed item is left out, with a warning.
List<RewardItem> items(std::string_view str);
/// What a grant of the string adds: goods there are, and more than none of each, for a negative count would take
/// goods away. Every grant of a string reads it so; an empty item is left out without a warning, one of a count below
/// 1 with a warning that names it.
List<RewardItem> grantable(std::string_view str);
/// What a showing of the string shows: all that `items` reads but those of a count below 1, which grant nothing.
List<RewardItem> shownItems(std::string_view str);
/// The goods of a row that are above zero, its timed ones last.
List<RewardItem> items(const RewardConfig& row);

/// Both add the goods to `DataLoader::player`, in memory: `save` is the caller's next step.
void incprop(std::string_view str);
void incprop(const RewardConfig& _ward);
/// What a server reply grants or confirms: like `incprop`, but energy may pass its limit. An item that is not an id
/// and a count is skipped with a warning, and the rest still granted.
void GrantServerProps(std::string_view props);
/// Grants row `index`, from 1, of the timed rewards, and saves locally.
void AddTimeLimitedProps(int index);
/// Regroups the timed boosters and saves the player: locally, and on the server if it can be reached.
void save();
/// Rewards never leave more energy than 25, whatever the player's limit.
void clampEnergy();

/// Goods as a reward string that `items` reads back the same.
std::string goodsText(const List<RewardItem>& goods);
/// Every good of a row, as a reward string that `items` reads back the same.
std::string goodsText(const RewardConfig& row);
/// The coins, boosters and energy of a row; its stars, steps and timed goods are left out.
std::string AwardTostring(const RewardConfig& data);
/// The sum of the "prop_data" of a list of orders.
std::string GetAllPayRewardToString(const Json& data);
std::string GetAllPayRewardToString(const List<Json>& orders);
/// The same filter for goods that the host delivers: a negative or unknown item takes nothing away.
std::string filterDelivery(std::string_view goods);
/// Tili: energy. Minutes as "30分钟" or "1.5小时".
std::string ShowTiLiTime(int time);

}  // namespace Rewards
