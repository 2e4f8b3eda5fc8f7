// Activity type 5: the page that asks the player to follow the game's WeChat account. It only shows.
#include "events/centre/pages/SmallPages.h"
#include "home/CameraMovement.h"
#include "net/activity/ActivityKind.h"

namespace {

void dispatch(const ActivityObj&, bool tanjiemian) {
    if (tanjiemian && CameraMovement::mcamera) inScene<SmallPages>().FocusWeiXin();
}

const ActivityKind weChatAccount{5, dispatch};

}  // namespace
