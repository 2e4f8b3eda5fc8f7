// Activity type 9: the page that leads out of the centre to the cash-points store.
#include "events/centre/pages/SmallPages.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"

namespace {

void dispatch(const ActivityObj&, bool tanjiemian) {
    if (tanjiemian && CameraMovement::mcamera) inScene<SmallPages>().JiFenShop();
}

const ActivityKind pointsShop{9, dispatch};

}  // namespace
