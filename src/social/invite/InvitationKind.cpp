// Activity type 18, the invitations: asked for at each start of the home scene, and opened from its entry. The centre
// shows no page of its own for it.
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/Invitations.h"
#include "social/invite/InvitationPanel.h"

namespace {

void dispatch(const ActivityObj& act, bool tanjiemian) {
    if (act.is_begin) Protocal::GetActivityLaXinInfo(act);
    if (tanjiemian && CameraMovement::mcamera) inScene<InvitationPanel>().OpenLaXinPanel(-1);
}

const ActivityKind invitations{18, dispatch};

}  // namespace
