// Activity type 16: the page that leads out of the centre to the achievements.
#include "events/centre/pages/SmallPages.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"

namespace {

void dispatch(const ActivityObj&, bool tanjiemian) {
    if (tanjiemian && CameraMovement::mcamera) inScene<SmallPages>().ChengJiuRuKou();
}

const ActivityKind achievements{16, dispatch};

}  // namespace
