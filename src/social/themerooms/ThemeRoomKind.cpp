// The theme rooms' entries of the activity list (type 15): one offer each. Their state comes in one request for all of
// them, so the home scene's start dispatches only the first.
#include "events/records/ActivityRecords.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/Pintu.h"
#include "platform/DataBaseLoad.h"
#include "social/themerooms/JigsawPopUp.h"
#include "social/themerooms/ThemeRoomRecords.h"

namespace {

void dispatch(const ActivityObj& act, bool tanjiemian) {
    Protocal::actpintu = act;
    if (tanjiemian) ActivityKind::openPage(act);
    if (!act.is_begin) return;
    std::string ids;
    for (const ActivityObj& listed : DataBaseLoad::ActivityList)
        if (listed.ActivityType == ThemeRoomData::activityType)
            ids += (ids.empty() ? "" : ",") + std::to_string(listed.id);
    ThemeRoomData::_wuinfo.clear();
    Protocal::GetActivityPintu(ids);
}

const ActivityKind themeRooms{ThemeRoomData::activityType, dispatch, JigsawPopUp::PintuOpen};

}  // namespace
