// The bar's entry of the activity list (type 1) and the claim of its stage rewards on coming home.
#include <array>

#include "core/DataLoader.h"
#include "events/bar/BarChances.h"
#include "events/bar/JiubaCtrl.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/Bar.h"
#include "platform/DataBaseLoad.h"

namespace {

constexpr int barType = 1;

bool isBarListed() {
    const List<ActivityObj>& list = DataBaseLoad::ActivityList;
    return list.indexIf([](const ActivityObj& act) { return act.ActivityType == barType; }) >= 0;
}

void dispatch(const ActivityObj& act, bool tanjiemian) {
    DataBaseLoad::_barinfo.Open = act.is_begin;
    if (act.is_begin) Protocal::GetActivitybar(act);
    Protocal::GetAllActivityBarReward(act.id);
    if (tanjiemian) ActivityKind::openPage(act);
}

const ActivityKind bar{barType, dispatch, BarChances::JiubaOpen};

}  // namespace

void DataLoader::SendJiubaReward() {
    const ActivityBarInfo& info = DataBaseLoad::_barinfo;
    const std::optional<JiubaReward>& rewards = DataBaseLoad::_Jiubareward;
    if (!rewards) return;
    const std::array flags = {info.Rewardone, info.Rewardtwo, info.Rewardthree, info.Rewardfour, info.Rewardfive};
    JiubaReward strings = *rewards;
    for (int n = 1; n <= static_cast<int>(flags.size()); ++n) {
        // A stage whose reward is not known cannot be shown, so it waits rather than be spent for nothing.
        if (flags[n - 1] != 0 || info.Level < n || strings.stage(n)->empty()) continue;
        Protocal::GetActivityBarReward(n);
        return;
    }
    if (CameraMovement::Is_bar && isBarListed() && JiubaCtrl::_jiuba) JiubaCtrl::_jiuba->ShowActivityBar();
}
