// The points activity's entry in the activity list. The list's reply asks for its amounts and state by itself, so the
// entry only has its page in the activity centre.
#include "engine/base/Pending.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"

namespace {

constexpr int pointsType = 9;

void dispatch(const ActivityObj& /*act*/, bool tanjiemian) {
    if (tanjiemian && CameraMovement::mcamera) PENDING("CameraMovement.JiFenShop");  // the centre's page area
}

const ActivityKind points{pointsType, dispatch};

}  // namespace
