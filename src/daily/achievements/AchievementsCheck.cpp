// The content check "achievements": every region that the panel can claim must have something to count, a reward to
// give and a harvest to grow.
#include "core/tables/RewardTables.h"
#include "core/tables/StoryTables.h"
#include "core/tables/TableCheck.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"

namespace {

/// Regions of this room have no card.
constexpr int roomWithoutCard = 9;

void checkRegions(ContentReport& report) {
    // Malformed rows are the table check's to report.
    ContentReport tableFaults;
    checkTables(content::sourceDir(), tableFaults);
    if (!tableFaults.faults().empty()) return;
    const TableFiles files(content::sourceDir());
    const List<RewardConfig> rewards = RewardConfigUtils::RewardLoad();
    const List<ShouCaiConfig> harvests = ShouCaiConfigUtils::ShouCaiLoad();
    int line = 0;
    for (const RegionConfig& region : RegionConfigUtils::RegionLoad()) {
        ++line;
        if (region.roomId == roomWithoutCard) continue;
        const auto expect = [&](bool holds, std::string_view message) {
            if (!holds) report.fault(files.pathOf("RegionConfig"), line, message);
        };
        expect(!region.furniturename.empty(), "a region needs furniture to count");
        expect(rewards.hasIndex(region.Reward - 1), fmt::format("there is no reward row {}", region.Reward));
        const bool grows = harvests.indexIf([&](const ShouCaiConfig& harvest) {
            return harvest.roomID == region.roomId &&
                   harvest.JiangLIList.indexIf([](int weight) { return weight > 0; }) >= 0;
        }) >= 0;
        expect(grows, fmt::format("room {} has no positive weight in ShouCai, so it grows no harvest", region.roomId));
    }
}

const ContentCheck achievementsCheck("achievements", checkRegions);

}  // namespace
