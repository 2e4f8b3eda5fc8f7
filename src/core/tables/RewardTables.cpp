/*
 * Turns the reward tables into typed records. Each loader hands `tables::records` a reader that
 * maps columns to fields by position, and the records come back in file order. A bad cell throws
 * out of the whole load, so a caller gets a complete list or none. Ids that point into other
 * tables are not looked up here.
 */
#include "core/tables/RewardTables.h"

#include "core/tables/Table.h"
#include "engine/base/Text.h"

namespace {

// Shared by the Dailytasks and Achievement loaders, so a change of columns here must suit both
// tables.
CountedGoal readGoal(const TableRow& row) {
    return {.Id = row.integer(0), .Info = row.text(1), .Count = row.integer(2), .RewardId = row.integer(3)};
}

// "2_30" gives Count 2 and Time 30; "0" gives an empty optional, which still takes up a place in
// the list.
std::optional<TimeLimitedReward> readTimedEntry(const TableRow& row, const std::string& entry) {
    if (entry == "0") return std::nullopt;
    const List<std::string> parts = split(entry, '_');
    // `reject` does not return, so both pieces exist on the next line.
    if (parts.size() < 2) row.reject(1, fmt::format("\"{}\" is neither 0 nor count_minutes", entry));
    return TimeLimitedReward{.Count = row.integerIn(1, parts[0]), .Time = row.integerIn(1, parts[1])};
}

}  // namespace

List<RewardConfig> RewardConfigUtils::RewardLoad() {
    return tables::records("RewardConfig", [](const TableRow& row) {
        // The length is not checked: "5_0_1" gives three amounts, and `amount` answers 0 for the
        // slots after them.
        return RewardConfig{.id = row.integer(0), .Reward = row.integers(1, '_')};
    });
}

List<TimeLimitedRewardConfig> TimeLimitedRewardConfigUtils::RewardLoad() {
    return tables::records("LimitedTimeProp", [](const TableRow& row) {
        TimeLimitedRewardConfig config{.id = row.integer(0)};
        // Empty entries are added too, because an entry's position tells its kind: "0,2_30" must
        // leave the 2_30 at index 1.
        for (const std::string& entry : row.texts(1, ',')) config.Reward.add(readTimedEntry(row, entry));
        return config;
    });
}

List<SevenSign> SevenSignUtils::SevenSignLoad() {
    return tables::records("DailySign_Seven", [](const TableRow& row) {
        return SevenSign{.Name = row.text(0), .AwardId = row.integer(1)};
    });
}

List<DailyTasks> DailyTasksUtils::DailyTasksLoad() {
    return tables::records("Dailytasks", readGoal);
}

List<Achievement> AchievementUtils::AchievementLoad() {
    return tables::records("Achievement", readGoal);
}

List<ShouCaiConfig> ShouCaiConfigUtils::ShouCaiLoad() {
    return tables::records("ShouCai", [](const TableRow& row) {
        // The cells 3, 10, 20 and a blank one make a size of 4, so columns 1 and 2 are read: room
        // 3 with the weights {10, 20}.
        ShouCaiConfig harvest{.roomID = row.integer(0)};
        // A tab follows each weight, so the last cell is not one.
        for (int column = 1; column < row.size() - 1; ++column) harvest.JiangLIList.add(row.integer(column));
        return harvest;
    });
}

List<DaoJuGaoMaiConfig> DaoJuGaoMaiConfigUtils::DaoJuGouMaiLoad() {
    return tables::records("DaoJuGouMai", [](const TableRow& row) {
        return DaoJuGaoMaiConfig{.Scene = row.text(0),
                                 .Type = row.integer(1),
                                 .name = row.text(2),
                                 .cost1 = row.integer(3),
                                 .num1 = row.integer(4),
                                 .cost2 = row.integer(5),
                                 .num2 = row.integer(6),
                                 .cost3 = row.integer(7),
                                 .num3 = row.integer(8),
                                 .cost4 = row.integer(9),
                                 .num4 = row.integer(10)};
    });
}

List<MengxinInfo> MengxinInfoUtils::MengxinLoad() {
    return tables::records("Mengxin", [](const TableRow& row) {
        // `Prop` is kept as text; its pairs are not parsed here.
        return MengxinInfo{.ID = row.integer(0), .TaskName = row.text(1), .Prop = row.text(2)};
    });
}

List<ZhuXianJinDuConfig> ZhuXianJinDuConfigUtils::ZhuXianJinDuLoad() {
    return tables::records("ZhuXianJinDu", [](const TableRow& row) {
        return ZhuXianJinDuConfig{
            .ID = row.integer(0), .Index = row.integer(1), .ZhuXianJiangLi = row.integer(2), .Type = row.integer(3)};
    });
}
