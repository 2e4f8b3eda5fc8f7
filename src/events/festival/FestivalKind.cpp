// The gourmet festival's entry of the activity list (type 7): its state and stage rewards, and its page.
#include "engine/scene/Scenes.h"
#include "events/festival/GourmetFestival.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/Festival.h"
#include "platform/DataBaseLoad.h"

namespace {

void dispatch(const ActivityObj& act, bool tanjiemian) {
    DataBaseLoad::_Heartbeatinfo.Open = act.is_begin;
    if (act.is_begin) Protocal::GetActivityheartbeat(act);
    if (tanjiemian && CameraMovement::mcamera) inScene<GourmetFestival>().GourmetFestivalOpen(act);
    Protocal::GetAllActivityheartbeatReward(act.id);
}

const ActivityKind festival{7, dispatch};

}  // namespace
