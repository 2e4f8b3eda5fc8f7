// Activity type 4: the page that joins the players' QQ group.
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "events/centre/pages/SmallPages.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/activity/ActivityKind.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"

namespace {

void joinGroup() {
    // Both checks run at the press and not when the page is drawn, so a level passed in the
    // meantime counts. An empty table must stop here, since first() below needs a row.
    if (!UnlockLevels::hasPassed(UnlockLevels::qqlevel)) return home().notices().showGate(UnlockLevels::qqlevel);
    if (DataBaseLoad::MyYiJianJiaQunData.empty()) return logs::warn("the table \"qqkey\" has no group to join");
    VelloqSDkCtrl::AddQieQun(DataBaseLoad::MyYiJianJiaQunData.first().Key);
}

void dispatch(const ActivityObj&, bool tanjiemian) {
    // Without the flag or the home camera the entry draws nothing.
    if (tanjiemian && CameraMovement::mcamera) inScene<SmallPages>().OneBtnJoinQQ();
}

const ActivityKind qqGroup{4, dispatch};

}  // namespace

void SmallPages::OneBtnJoinQQ() {
    Event<>& onClick = showPage(huodonguiprefab05)->at<Button>("Button")->onClick;
    // Clearing first leaves joinGroup as the listener set from code.
    onClick.removeAllListeners();
    onClick.addListener(joinGroup);
}
