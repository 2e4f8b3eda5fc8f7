#include "net/activity/ActivityStart.h"

#include "engine/base/Statics.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"
#include "platform/DataBaseLoad.h"

namespace Protocal {
namespace {

constexpr int jigsawType = 15;

}  // namespace

void SetActivityInfo() {
    static int dispatchedIn = -1;
    static const statics::Reset forgotten(statics::Order::Features, [] { dispatchedIn = -1; });
    if (!CameraMovement::mcamera || !is_ActivityInfoGet || dispatchedIn == scenes::loadCount()) return;
    dispatchedIn = scenes::loadCount();
    bool jigsawSeen = false;
    // A dispatch may send requests whose replies change the list; it is read as it stood.
    const List<ActivityObj> listed = DataBaseLoad::ActivityList;
    for (const ActivityObj& act : listed) {
        if (act.ActivityType == jigsawType && std::exchange(jigsawSeen, true)) continue;
        SetActivityplayerInfo(act.ActivityType, act, false);
    }
}

}  // namespace Protocal
