// The bar's page in the activity centre: a picture, a line of text, the help and the challenge button, which takes
// the player to the bar.
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "events/bar/BarChances.h"
#include "events/bar/JiubaCtrl.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/pages/ChallengePage.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "platform/DataBaseLoad.h"

namespace {

constexpr float barDelay = 0.5f, buttonLockSeconds = 2;
constexpr Vec2 wordSize{320, 135};
constexpr Vec3 wordPlace{-30, 29, 0};

void challenge() {
    CameraMovement& scene = home();
    // The lock is not above 0: it may be exactly 0 once it has run out.
    if (scene.UIClickTime > 0) return;
    scene.UIClickTime = buttonLockSeconds;
    sounds().Click();
    const bool open = DataBaseLoad::_barinfo.Open;
    if (!open) return scene.notices().showTip("活动未开放");
    if (!UnlockLevels::hasPassed(UnlockLevels::jiubalevel)) return scene.notices().showGate(UnlockLevels::jiubalevel);
    scene.centre().HuoDongClose();
    TimeMgr::Wait(barDelay, [] {
        if (JiubaCtrl::_jiuba) JiubaCtrl::_jiuba->ShowActivityBar();
    });
}

}  // namespace

void BarChances::JiubaOpen(const ActivityObj& bar) {
    showChallengePage(bar, {"MainSceneTop/jiubat", "MainSceneTop/tiaozhan", wordSize, wordPlace}, challenge);
}
