// The lottery's entry of the activity list (type 19) has no tab: its state comes at each start of the home scene, and
// the activity icon opens the wheel.
#include "engine/scene/Scenes.h"
#include "events/lottery/LotteryPanel.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/Lottery.h"

namespace {

void dispatch(const ActivityObj& act, bool tanjiemian) {
    if (act.is_begin) Protocal::GetActivityChouJiang(act.id);
    if (tanjiemian && CameraMovement::mcamera) inScene<LotteryPanel>().OpenChouJiangPanel(-1);
}

const ActivityKind lottery{19, dispatch};

}  // namespace
