// How the home controller opens and closes panels.

#include "home/HomePopUps.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "daily/DailyPanels.h"
#include "daily/achievements/AchievementsPanel.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/anim/Animator.h"
#include "engine/input/Collider.h"
#include "engine/ui/Button.h"
#include "events/bar/BarChances.h"
#include "events/bar/JiubaCtrl.h"
#include "events/centre/ActivityCentre.h"
#include "events/lottery/LotteryPanel.h"
#include "home/CameraMovement.h"
#include "home/energy/EnergyRefill.h"
#include "home/hud/HomeNotices.h"
#include "home/hud/HomeSettings.h"
#include "levelmap/LevelBrowser.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/SingleBoosterPage.h"
#include "social/account/AccountDialogs.h"
#include "social/cash/CashStore.h"
#include "social/friends/SocialPanel.h"
#include "social/invite/InvitationPanel.h"
#include "social/museum/MuseumView.h"
#include "social/themerooms/ThemeRoomScreens.h"
#include "store/StorePanel.h"
#include "story/tasks/TaskPanel.h"

namespace {

constexpr float slotDelay = 0.11f;

/// The guides of these levels lead to the pop-up's start button and nowhere else.
bool levelPopUpIsForced() {
    return DataLoader::player.Unlocklevel == 2 || DataLoader::player.Unlocklevel == 3;
}

/// Only the one in front.
void closeLevelPanels() {
    LevelPopUp& popUp = home().popUp();
    if (SingleBoosterPage& single = inScene<SingleBoosterPage>(); single.isOpen()) return single.No();
    if (home().DaoJuBuyPanel->active()) return popUp.CloseDaoJuBuyPanel();
    if (popUp.jingqingqidai->active()) return popUp.closelianwang();
    if (!popUp.isPopup) return inScene<LevelBrowser>().close();
    if (!levelPopUpIsForced()) popUp.PopUpUIClose(LevelPopUp::byCloseButton);
}

bool lotteryIsOpen() {
    const Ref<LotteryPanel> lottery = LotteryPanel::current();
    return lottery && lottery->isOpen();
}

bool museumIsOpen() {
    return MuseumView::live() && MuseumView::live()->isOpen();
}

}  // namespace

bool hasPanelToClose() {
    return hasPanelOverTheView() || museumIsOpen() || panels::isOpen(home().notices().clickStar);
}

bool hasPanelOverTheView() {
    CameraMovement& scene = home();
    const BarChances& chances = scene.barChances();
    for (const Ref<Object>& panel : {scene.store_plane, scene.notices().NoStar, scene.MissionUI, scene.DaoJuBuyPanel,
                                     scene.popUp().jingqingqidai, chances.incchance, chances.ConfirmChangeUI})
        if (panel->active()) return true;
    if (scene.centre().isOpen() || scene.centre().huodonghelp->active() || lotteryIsOpen()) return true;
    return hasDailyPanelToClose() || scene.achievements().showsAnything() || scene.comeback().isOpen() ||
           scene.settings().isOpen() || scene.refill().isRefillShow || scene.popUp().isPopup ||
           scene.social().showsAnything() || inScene<InvitationPanel>().isOpen() || accountDialogShows() ||
           scene.cash().isOpen() || inScene<LevelBrowser>().isOpen() || ThemeRoomScreens::showsAnything();
}

void SetAwardSize(Object& MissionAward, int count) {
    constexpr Vec2 sizeForTwo{466, 245}, perReward{248, 0};
    if (count >= 2 && count <= 4) MissionAward.at("award")->setSize(sizeForTwo + perReward * (count - 2.f));
}

panels::CoverHold homeDimmer(CoverLook look, std::optional<float> tapsAfter) {
    return {home().Pause_UI, look, tapsAfter};
}

void CameraMovement::TanChuKuangOpenAnim(const Ref<Object>& ga, panels::Opening how) {
    panels::open(ga, std::move(how));
}

void CameraMovement::TanChuKuangCloseAnim(const Ref<Object>& ga, bool tanchuang, panels::Closing how) {
    how.afterClose = [this, ga, tanchuang, AfterClose = std::move(how.afterClose)] {
        if (AfterClose) AfterClose();
        // A pop-up shown again meanwhile holds the slot once more.
        if (tanchuang)
            TimeMgr::Wait(slotDelay, [this, ga] {
                if (!panels::isOpen(ga)) TanChuangCunZai = false;
            });
    };
    panels::close(ga, std::move(how));
}

void CameraMovement::CloseUI() {
    if (is_MissionAni || EntireTaskIng || isClickLocked()) return;
    // The stars' tip lies over everything, panels included.
    if (panels::isOpen(notices().clickStar)) return notices().closeStarByBack();
    if (ThemeRoomScreens::previewTakesBackKey()) return;
    if (closeDailyPanel()) return;
    if (store_plane->active()) return store().close();
    if (cash().isOpen()) return cash().closeFront();
    // The museum's back comes last: it goes when nothing stands in front of it. Its gift goes by a tap anywhere,
    // and the key passes over it: leaving under it would keep it for the next visit, without its dimmer.
    if (museumIsOpen() && !hasPanelOverTheView()) {
        if (!panels::isOpen(MuseumView::live()->Gife)) MuseumView::live()->BackToStory();
        return;
    }
    if (achievements().showsAnything()) return achievements().closeTopmost();
    if (comeback().isOpen()) return comeback().ComeBackClose();

    UIClickTime = clickLockSeconds;
    if (settings().isOpen()) settings().SettingHide();
    if (refill().isRefillShow) refill().RefillHide();
    if (notices().NoStar->active()) notices().BuyFurnitureLackOfStarClose();
    if (MissionUI->active()) {
        ClickSound();
        taskPanel().animation().MissionUiGoOn();
    }
    // The invitation's help goes back to its window, before the shared help's close would close both.
    if (inScene<InvitationPanel>().isOpen()) inScene<InvitationPanel>().closeTopmost();
    if (centre().isOpen()) centre().HuoDongClose();
    // Before the shared help: the wheel's help hands the back key on to the wheel, which it shows again.
    if (lotteryIsOpen()) LotteryPanel::current()->closeTopmost();
    if (centre().huodonghelp->active()) centre().helpQuit()->require<Button>()->onClick.invoke();
    closeLevelPanels();
    if (social().showsAnything()) social().closeTopmost();
    if (accountDialogShows()) closeAccountDialog();
    ThemeRoomScreens::closeTopmost();
    BarChances& chances = barChances();
    if (chances.incchance->active()) panels::hide(chances.incchance);
    // It gives the bar back, which this press leaves open.
    if (chances.ConfirmChangeUI->active()) return chances.ConfirmChanceUIClose();
    if (JiubaCtrl::_jiuba && JiubaCtrl::_jiuba->isOpen()) {
        UIClickTime = 0;
        JiubaCtrl::_jiuba->CloseButton();
    }
}

void CameraMovement::SetIconAnimState(const Ref<Object>& Icon, bool HongdianAnim) {
    Icon->at("hongdiantishi")->setActive(HongdianAnim);
    Icon->at<Animator>("Image")->setBool("hongdian", HongdianAnim);
}

Ref<Object> CameraMovement::LoadPrefabFromResource(std::string_view name, const Ref<Object>& parentTrans) {
    const Ref<Object> copy = instantiate(loadTemplate("Prefabs/" + std::string(name)), parentTrans);
    copy->setLocalScale(1);
    copy->setLocalPosition(Vec3(0));
    return copy;
}
