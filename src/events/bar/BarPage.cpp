// The bar's page in the activity centre: a picture, a line of text, the help and the challenge button, which takes
// the player to the bar.
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/bar/BarChances.h"
#include "events/bar/JiubaCtrl.h"
#include "events/centre/ActivityCentre.h"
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
    const Ref<Object> area = home().centre().huodongui;
    destroyChildren(area);
    const Ref<Object> page = instantiate(loadTemplate("events/huodonguiprefab01"), area);
    page->setActive(true);
    page->at<Animator>("Button")->setBool("lingqu", true);
    page->require<Image>()->sprite = Sprite::load("MainSceneTop/jiubat");
    const Ref<Object> word = page->at("Button/Tiaozhan");
    word->require<Image>()->sprite = Sprite::load("MainSceneTop/tiaozhan");
    word->setSize(wordSize);
    word->setLocalPosition(wordPlace);
    if (!bar.Description.empty()) page->at<Text>("Zhu")->text = bar.Description;
    Event<>& help = page->at<Button>("wenhao")->onClick;
    help.removeAllListeners();
    help.addListener([content = bar.Content] { home().centre().huodonghelpopen(content); });
    Event<>& go = page->at<Button>("Button")->onClick;
    go.removeAllListeners();
    go.addListener(challenge);
}
