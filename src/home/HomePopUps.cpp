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
#include "events/centre/ActivityCentre.h"
#include "events/lottery/LotteryPanel.h"
#include "home/CameraMovement.h"
#include "home/energy/EnergyRefill.h"
#include "home/hud/HomeNotices.h"
#include "home/hud/HomeSettings.h"
#include "levelmap/LevelBrowser.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/SingleBoosterPage.h"
#include "platform/host/EventObj.h"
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

/// Only the one in front; false when none shows that the key may close.
bool closeLevelPanels() {
    LevelPopUp& popUp = home().popUp();
    if (SingleBoosterPage& single = inScene<SingleBoosterPage>(); single.isOpen()) return single.No(), true;
    if (panels::isOpen(home().DaoJuBuyPanel)) return popUp.CloseDaoJuBuyPanel(), true;
    if (panels::isOpen(popUp.jingqingqidai)) return popUp.closelianwang(), true;
    if (!popUp.isPopup) {
        LevelBrowser& browser = inScene<LevelBrowser>();
        return browser.isOpen() && (browser.close(), true);
    }
    if (levelPopUpIsForced()) return false;
    popUp.PopUpUIClose(LevelPopUp::byCloseButton);
    return true;
}

bool lotteryIsOpen() {
    const Ref<LotteryPanel> lottery = LotteryPanel::current();
    return lottery && lottery->isOpen();
}

bool museumIsOpen() {
    return MuseumView::live() && MuseumView::live()->isOpen();
}

/// Nothing stands in front of the museum's hall but its own gift.
bool museumIsInFront() {
    if (!museumIsOpen()) return false;
    const Ref<Object> front = panels::top();
    return front == MuseumView::live()->view || front == MuseumView::live()->Gife;
}

}  // namespace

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
    // The wait for a payment takes every input, this key's as well.
    if (eventObj().waits()) return;
    // The stars' tip lies over everything, panels included.
    if (panels::isOpen(notices().clickStar)) return notices().closeStarByBack();
    if (ThemeRoomScreens::previewTakesBackKey()) return;
    if (closeDailyPanel()) return;
    if (panels::isOpen(store_plane)) return store().close();
    if (cash().isOpen()) return cash().closeFront();
    // The museum's back: it goes when nothing stands in front of it. Its gift and the unlock banner go by a tap
    // anywhere, and the key passes over them: leaving under them would keep them for the next visit.
    if (museumIsInFront()) {
        if (!panels::isOpen(MuseumView::live()->Gife)) MuseumView::live()->BackToStory();
        return;
    }
    if (achievements().showsAnything()) return achievements().closeTopmost();
    if (comeback().isOpen()) return comeback().ComeBackClose();

    UIClickTime = clickLockSeconds;
    // A press over a panel that only its own buttons close closes nothing, and must not hold back their taps.
    if (!closeEachShowing()) UIClickTime = 0;
}

bool CameraMovement::closeEachShowing() {
    bool closed = false;
    const auto noted = [&closed](bool shows) {
        closed = closed || shows;
        return shows;
    };
    if (noted(settings().isOpen())) settings().SettingHide();
    if (noted(refill().isRefillShow)) refill().RefillHide();
    if (noted(panels::isOpen(notices().NoStar))) notices().BuyFurnitureLackOfStarClose();
    if (noted(panels::isOpen(MissionUI))) {
        ClickSound();
        taskPanel().animation().MissionUiGoOn();
    }
    // The invitation's help goes back to its window, before the shared help's close would close both.
    if (noted(inScene<InvitationPanel>().isOpen())) inScene<InvitationPanel>().closeTopmost();
    if (noted(centre().isOpen())) centre().HuoDongClose();
    // Before the shared help: the wheel's help hands the back key on to the wheel, which it shows again.
    if (noted(lotteryIsOpen())) LotteryPanel::current()->closeTopmost();
    if (noted(panels::isOpen(centre().huodonghelp))) centre().helpQuit()->require<Button>()->onClick.invoke();
    noted(closeLevelPanels());
    if (noted(social().showsAnything())) social().closeTopmost();
    if (noted(accountDialogShows())) closeAccountDialog();
    if (noted(ThemeRoomScreens::showsAnything())) ThemeRoomScreens::closeTopmost();
    // The out-of-chances panel goes with its dimmer, and gives no bar back.
    BarChances& chances = barChances();
    if (noted(panels::isOpen(chances.incchance))) panels::hide(chances.incchance);
    // It gives the bar back. The bar itself is not the key's: only its Close, a glass or the way to the map close it.
    if (panels::isOpen(chances.ConfirmChangeUI)) return chances.ConfirmChanceUIClose(), true;
    return closed;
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
