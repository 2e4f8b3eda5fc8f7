/*
 * Reads rewards, adds them to the player and writes them back as text. A reward comes either as a
 * string of `id_count` items parted by commas or as a row with an amount per slot; both become
 * lists of `RewardItem`, and `goodsText` turns a list into a string again. Granting changes
 * `DataLoader::player` in memory, and callers follow it with `save`; timed rewards of a row are
 * the exception and save locally by themselves. Strings are filtered by `grantable` before a
 * grant, but only by `shownItems` for display.
 */
#include "store/rewards/Rewards.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/UnlimitedEnergy.h"

namespace Rewards {
namespace {

constexpr int mostEnergy = 25;
constexpr int minutesPerHour = 60;
/// A timed booster's id, less this, is its `BoosterKind`.
constexpr int timedIdBase = 1000;

/// A good of which the player has a number.
struct Counted {
    PropId id;
    RewardSlot slot;
    int Player::* counter;
};

// Serves both ways, reading a row and adding to the player, so a good missing here is neither
// listed nor granted from a row. Its order is the order in which a row's goods are shown.
constexpr Counted countedGoods[] = {
    {PropId::Coins, RewardSlot::Coins, &Player::soap},
    {PropId::Magic, RewardSlot::Magic, &Player::Magic},
    {PropId::Six, RewardSlot::Six, &Player::Six},
    {PropId::LihgtBoom, RewardSlot::LihgtBoom, &Player::LihgtBoom},
    {PropId::SingleBoom, RewardSlot::SingleBoom, &Player::SingleBoom},
    {PropId::CRBoom, RewardSlot::CRBoom, &Player::CRBoom},
    {PropId::SplitBoom, RewardSlot::SplitBoom, &Player::SplitBoom},
    {PropId::Energy, RewardSlot::Energy, &Player::energy},
    {PropId::Stars, RewardSlot::Stars, &Player::star},
    {PropId::AddStep, RewardSlot::AddStep, &Player::AddStep},
};

void addSaturating(int& total, int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits and then cut to the range of `int`: 2147483000 + 1000 gives 2147483647 and
    // not a negative count.
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, Limits::min(), Limits::max()));
}

/// Adds the good without any limit on energy.
void grantUncapped(RewardItem item) {
    Player& player = DataLoader::player;
    for (const Counted& good : countedGoods)
        if (good.id == item.id) addSaturating(player.*good.counter, item.count);
    // Each grant adds an entry of its own, ending `count` minutes from now; entries already there
    // are not prolonged.
    if (item.isTimedBooster())
        player.MyTimeLimitedProps.add(
            {static_cast<int>(item.id) - timedIdBase, wallclock::now().addMinutes(item.count)});
    if (item.id == PropId::UnlimitedEnergy) Protocal::GetJiInfiniteTime(item.count, player.InfiniteHeartTime);
}

void grant(RewardItem item) {
    grantUncapped(item);
    if (item.id == PropId::Energy) clampEnergy();
}

/// Calls `visit(item, copies)` for each filled entry of a timed reward.
template <class Visit>
void forEachTimedEntry(int index, Visit visit) {
    // Rows count timed rewards from 1, and 0 means none, which is no cause for a warning.
    if (index < 1) return;
    if (!GameTables::MyTimeLimitedRewardData.hasIndex(index - 1)) return logs::warn("no timed reward {}", index);
    const auto& entries = GameTables::MyTimeLimitedRewardData[index - 1].Reward;
    for (int entry = 0; entry <= TimeLimitedRewardConfig::unlimitedEnergyEntry; ++entry) {
        if (!entries[entry]) continue;
        // Entries follow the order of the timed ids, with unlimited energy last. The item's count
        // is a time; how many copies to give goes separately to `visit`.
        const RewardItem item{PropId(static_cast<int>(PropId::FirstTimed) + entry), entries[entry]->Time};
        visit(item, item.isTimedBooster() ? entries[entry]->Count : 1);
    }
}

}  // namespace

List<RewardItem> items(std::string_view str) {
    List<RewardItem> found;
    if (str.empty()) return found;
    for (const std::string& text : split(str, ',')) {
        const List<std::string> fields = split(text, '_');
        const auto id = tryParseInt(fields[0]);
        const auto count = fields.size() > 1 ? tryParseInt(fields[1]) : std::nullopt;
        // Writing the id back refuses unusual spellings: "07" may parse as 7 but does not read
        // "07" again. Only the bad item is dropped, and the rest of the string still counts. Zero
        // and negative counts pass here, so callers must filter them.
        if (id && count && toText(*id) == fields[0])
            found.add({PropId(*id), *count});
        else
            logs::warn("\"{}\" in the reward \"{}\" is not an id and a count", text, str);
    }
    return found;
}

List<RewardItem> grantable(std::string_view str) {
    List<std::string> written;
    for (const std::string& item : split(str, ','))
        if (!item.empty()) written.add(item);
    List<RewardItem> goods = items(join(written, ","));
    goods.removeIf([&](const RewardItem& item) {
        // An unknown id is dropped without a word; a known one with a count below one is logged.
        if (item.id < PropId::Coins || item.id > PropId::UnlimitedEnergy) return true;
        if (item.count >= 1) return false;
        logs::warn("\"{}_{}\" in the reward \"{}\" is fewer than one; it grants nothing", static_cast<int>(item.id),
                   item.count, str);
        return true;
    });
    return goods;
}

List<RewardItem> shownItems(std::string_view str) {
    List<RewardItem> goods = items(str);
    goods.removeIf([](const RewardItem& item) { return item.count < 1; });
    return goods;
}

List<RewardItem> items(const RewardConfig& row) {
    List<RewardItem> found;
    for (const Counted& good : countedGoods)
        if (row.amount(good.slot) > 0) found.add({good.id, row.amount(good.slot)});
    // Copies are ignored, so a booster given three times over is listed once.
    forEachTimedEntry(row.amount(RewardSlot::TimedReward), [&](RewardItem item, int) { found.add(item); });
    return found;
}

void incprop(std::string_view str) {
    for (const RewardItem& item : grantable(str)) grant(item);
}

void incprop(const RewardConfig& _ward) {
    // Unfilled slots are granted too, as zero. That adds nothing, but the energy slot still
    // clamps, so any row brings energy back into range.
    for (const Counted& good : countedGoods) grant({good.id, _ward.amount(good.slot)});
    AddTimeLimitedProps(_ward.amount(RewardSlot::TimedReward));
}

void GrantServerProps(std::string_view props) {
    // Energy may stay above the limit afterwards, until something calls `clampEnergy`.
    for (const RewardItem& item : grantable(props)) grantUncapped(item);
}

void AddTimeLimitedProps(int index) {
    if (index < 1) return;
    forEachTimedEntry(index, [](RewardItem item, int copies) {
        for (int i = 0; i < copies; ++i) grant(item);
    });
    PlayerUtils::playerSave(DataLoader::player);
    PlayerUtils::TimeLimitedPropsListFilter(DataLoader::player);
}

void save() {
    // Filtered before writing, so that the local and the online copy both get the filtered list.
    PlayerUtils::TimeLimitedPropsListFilter(DataLoader::player);
    PlayerUtils::playerSave(DataLoader::player);
    if (http::isReachable()) PlayerUtils::playerSaveOnline(DataLoader::player);
}

void clampEnergy() {
    // 24 energy and a gift of 5 make 29, which becomes 25; a negative number becomes 0.
    DataLoader::player.energy = std::clamp(DataLoader::player.energy, 0, mostEnergy);
}

std::string goodsText(const List<RewardItem>& goods) {
    List<std::string> texts;
    for (const RewardItem& item : goods) texts.add(fmt::format("{}_{}", static_cast<int>(item.id), item.count));
    return join(texts, ",");
}

std::string goodsText(const RewardConfig& row) {
    return goodsText(items(row));
}

std::string AwardTostring(const RewardConfig& data) {
    List<RewardItem> goods = items(data);
    // Leaves coins, the lasting boosters and energy; stars, extra steps and timed goods are left
    // out.
    goods.removeIf([](const RewardItem& item) { return item.id > PropId::Energy; });
    return goodsText(goods);
}

namespace {

/// Each kind of goods once, with the total of its items.
std::string deliverable(const List<RewardItem>& delivered) {
    // Coins 100, magic 1, coins 50 come out as coins 150, magic 1. The map also sorts by id, so
    // the text does not depend on the order of the items.
    std::map<PropId, int> totals;
    for (const RewardItem& item : delivered) addSaturating(totals[item.id], item.count);
    List<RewardItem> goods;
    for (const auto& [id, total] : totals) goods.add({id, total});
    return goodsText(goods);
}

}  // namespace

std::string GetAllPayRewardToString(const Json& data) {
    return GetAllPayRewardToString(data.items());
}

std::string GetAllPayRewardToString(const List<Json>& orders) {
    List<RewardItem> delivered;
    // Each order is filtered by itself, so a bad item costs only that item and not the order's
    // other goods.
    for (const Json& order : orders) delivered.addAll(grantable(Protocal::GetString("prop_data", order)));
    return deliverable(delivered);
}

std::string filterDelivery(std::string_view goods) {
    return deliverable(grantable(goods));
}

std::string ShowTiLiTime(int time) {
    // Takes minutes: 45 stays 45 minutes, 60 becomes 1 hour and 90 becomes 1.5, which is why the
    // division is in `float`.
    if (time < minutesPerHour) return toText(time) + "分钟";
    return toText(static_cast<float>(time) / minutesPerHour) + "小时";
}

}  // namespace Rewards
