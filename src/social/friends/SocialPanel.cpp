/*
 * Runs the home scene's social panel: opening and closing it, switching its four tabs and showing
 * the counts on its dots. SocialBtnOpen is the common way in; it starts the entrance, looks up the
 * tab pages by name and binds the buttons, and the tab code relies on those lookups having run.
 * The friend list and the messages are handed to member objects, the mail page to the home's
 * mailbox. Delayed steps hold a Ref to the panel and test it first, since the panel may be gone
 * when they run.
 */
#include "social/friends/SocialPanel.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "daily/comeback/ComebackPanel.h"
#include "daily/mail/MailPanel.h"
#include "daily/tasks/DailyPage.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/energy/EnergyRefill.h"
#include "home/hud/HomeNotices.h"
#include "levelmap/LevelPopUp.h"
#include "net/Settings.h"
#include "net/protocal/Friends.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/friends/FindPlayer.h"
#include "social/friends/SharePages.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(SocialPanel) {
    FIELD(friendBack);
    FIELD(FriBlueBtn);
    FIELD(FriYellowBtn);
    FIELD(FindPlayer);
    FIELD(MessagContent);
    FIELD(FirendNum);
    FIELD(FirendMessageHongDian);
    FIELD(SystemMessageHongDian);
    HANDLER(SocialBtnOpen);
    HANDLER(LateSocialBtnOpen);
    HANDLER(WantEneryFromFirends);
    HANDLER(DailySendFirendsEnery);
    HANDLER(SocialBtnClose);
    HANDLER(ShareWebPage);
    HANDLER(ShareWebPageFirend);
    HANDLER(ShareText);
    HANDLER(ShareImage);
    HANDLER(CopyUserId);
}

namespace {

constexpr float otherPanelCloseSeconds = 0.5f, closeSeconds = 0.45f, closeButtonDelay = 0.1f;
constexpr float findPlayerDelay = 0.2f, tipSeconds = 1.2f, dailyTaskDelay = 0.25f;
constexpr const char* shareTexts = "FriendsShare";

void showCount(const Ref<Object>& dot, int count) {
    // A count of 0 hides the dot and leaves its old number in the text; the next positive count
    // overwrites it.
    dot->setActive(count >= 1);
    if (count >= 1) dot->at<Text>("Text (1)")->text = toText(count);
}

void share(int flag) {
    // When the texts yield no line there is no page, and the tap passes without a share.
    if (const auto page = playerSharePage(shareTexts, Settings::shareHost + "/html/share/", flag))
        VelloqSDkCtrl::ShareWebPage(*page);
}

}  // namespace

void SocialPanel::onCreate() {
    live = this;
}

void SocialPanel::onDestroy() {
    // A new panel may have registered itself before the old one is destroyed, so only the panel
    // that live still points to clears it.
    if (live == this) live = {};
}

void SocialPanel::findParts() {
    const Object& panel = object();
    AddFriendContent = panel.at("AddFriendContent");
    FriendListContent = panel.at("FriendListContent");
    FriendMessageContent = panel.at("FriendMessageContent");
    SystemMailContent = panel.at("SystemMailContent");
    WantHeart = panel.at("WantHeart");
    // This lookup goes through AddFriendContent, which must therefore be found first. Until the
    // first opening all these parts are null, and clickTab takes a null AddFriendContent as the
    // sign of that.
    QiQiu = AddFriendContent->at("Qiqiu");
    greenback = panel.at("GreenBack");
    Akeytoget = panel.at("Akeytoget");
    Akeytoagree = panel.at("Akeytoagree");
}

void SocialPanel::SocialBtnOpen() {
    CameraMovement& camera = home();
    if (camera.isClickLocked()) return;
    // The lock is taken before the network test, so an attempt that ends in the no-network notice
    // holds it too.
    camera.UIClickTime = CameraMovement::clickLockSeconds;
    if (!CameraMovement::CheckNetwork() || !DataBaseLoad::IsNet) {
        return camera.notices().Nolianwang();
    }
    Protocal::GetFriends();
    MiliSdkUtil::CreateAd("shejiao");

    // With no other panel in the way this runs at once, ahead of findParts, so it may use only the
    // fields bound by the scene, such as friendBack, and none of the parts found by name.
    const auto comeIn = [self = Ref(this)] {
        if (!self) return;
        CameraMovement& scene = home();
        if (!self->isGoToReturnRenWu) Func::PlayAnim(scene.bottomIcon->at("Social"), "Button5-11");
        // Its close button stands beside it, and goes with it.
        panels::open(self->object(), {.covers = {homeDimmer(), {self->friendBack}}});
        Func::CallAnim(closeButtonDelay, self->friendBack->at("Close"), "CloseAppear");
        // Cleared last, because the button animation above depends on it.
        self->isGoToReturnRenWu = false;
    };
    // Over the tasks or the comeback panel, it comes on the friend list once that panel has gone.
    const auto afterTheirClose = [self = Ref(this), comeIn] {
        if (!self) return;
        // This has to come after the rest of SocialBtnOpen: on a first opening clickTab does
        // nothing until the parts are found, and the showTab(AddFriends) below would replace the
        // choice.
        self->clickTab(Friends);
        comeIn();
    };
    // Three ways in: with the tasks showing, their close leads to the panel and a comeback panel
    // is closed alongside; with only the comeback panel to leave, its own close leads there;
    // otherwise the panel comes at once.
    if (camera.MissionUI->active()) {
        camera.taskPanel().animation().closeInto(afterTheirClose, otherPanelCloseSeconds);
        if (isGoToReturnRenWu) camera.comeback().ComeBackClose();
    } else if (isGoToReturnRenWu) {
        camera.comeback().closeInto(afterTheirClose, otherPanelCloseSeconds);
    } else {
        comeIn();
    }

    findParts();
    // The counts came with replies that found the panel not yet made.
    CheckFirendAndSystemMessageHongDian();
    AddFriendContent->setActive(true);
    // Each handler keeps its own copy of n, so button 2 in either list opens tab 2, the messages.
    // Both lists must follow the order of Tab and be equally long, as one loop indexes both.
    for (int n = 0; n < FriBlueBtn.size(); ++n) {
        rebind(FriBlueBtn[n], [this, n] { showTab(n); });
        rebind(FriYellowBtn[n], [this, n] { showTab(n); });
    }
    friendlist = FriBlueBtn[Friends]->require<Button>();
    friendmessage = FriBlueBtn[Messages]->require<Button>();
    showTab(AddFriends);
    rebind(friendBack->at("Close"), [this] { SocialBtnClose(); });
}

void SocialPanel::LateSocialBtnOpen() {
    if (home().dailyPage().Is_alreadyGetDailyReward) return;
    SocialBtnOpen();
}

void SocialPanel::WantEneryFromFirends() {
    CameraMovement& camera = home();
    // Tested before anything is closed, so without a network the level pop-up stays and just the
    // notice appears.
    if (!CameraMovement::CheckNetwork() || !DataBaseLoad::IsNet) return camera.notices().Nolianwang();
    camera.popUp().PopUpUIClose(1);
    const auto comeIn = [self = Ref(this)] {
        if (!self) return;
        // SocialBtnOpen ends on the add-friends tab, so the friend list is chosen after it. If the
        // opening is refused and the panel was never opened before, clickTab does nothing.
        self->SocialBtnOpen();
        self->clickTab(Friends);
    };
    // The refill's dimmer is its own: the home's stands in for it until the friend list is there.
    if (camera.refill().isRefillShow) return camera.refill().handOver(comeIn, otherPanelCloseSeconds, homeDimmer());
    // With no refill to hand over from, a fixed wait of 0.5 s stands between closing the pop-up
    // and opening the panel.
    TimeMgr::Wait(otherPanelCloseSeconds, comeIn);
}

void SocialPanel::DailySendFirendsEnery() {
    TimeMgr::Wait(dailyTaskDelay, [self = Ref(this)] {
        if (self) self->SocialBtnOpen();
    });
}

void SocialPanel::SocialBtnClose() {
    CameraMovement& camera = home();
    camera.ClickSound();
    panels::close(object(), {.seconds = closeSeconds});
    Func::PlayAnim(friendBack->at("Close"), "CloseDisAppear");
    Protocal::GetMessages();
    MiliSdkUtil::CreateAd("guanbi3");
}

bool SocialPanel::isOpen() const {
    return panels::isOpen(Ref(&object()));
}

bool SocialPanel::showsAnything() const {
    return isOpen() || panels::isOpen(FindPlayer) || messages_.detailOpen() || home().mail().isReaderOpen();
}

void SocialPanel::closeTopmost() {
    // One call closes one layer, and the panel itself goes only when no dialog is up. The field
    // FindPlayer hides the class of the same name, hence the leading :: for the component type.
    if (FindPlayer && FindPlayer->active()) return FindPlayer->require<::FindPlayer>()->close();
    if (messages_.detailOpen()) return messages_.closeDetail();
    if (home().mail().isReaderOpen()) return home().mail().CloseMailContent();
    SocialBtnClose();
}

void SocialPanel::ChangeFriendBtnState(int n) {
    // For n = 2, yellow button 2 and the blue buttons 0, 1 and 3 show. An n outside the lists
    // would leave every button blue.
    for (int i = 0; i < FriYellowBtn.size(); ++i) {
        FriYellowBtn[i]->setActive(i == n);
        FriBlueBtn[i]->setActive(i != n);
    }
}

void SocialPanel::AddFriendClose() {
    AddFriendContent->setActive(false);
}

void SocialPanel::clickTab(int n) {
    if (!AddFriendContent) return;  // never opened in this scene
    showTab(n);
}

void SocialPanel::showTab(int n) {
    switch (n) {
    case AddFriends:
        return showAddFriends();
    case Friends:
        return list_.open();
    case Messages:
        return messages_.open();
    case Mail:
        home().ClickSound();
        for (const Ref<Object>& part :
             {FriendListContent, FriendMessageContent, WantHeart, AddFriendContent, greenback, Akeytoget, Akeytoagree})
            part->setActive(false);
        // FirendNum is a Text and not an object, so it can't join the list above and is hidden
        // through the object that carries it.
        FirendNum->object().setActive(false);
        SystemMessageHongDian->setLocalPosition(SocialPanel::dotRaised);
        FirendMessageHongDian->setLocalPosition(SocialPanel::dotLowered);
        SystemMailContent->setActive(true);
        home().mail().ShowYoujian();
        ChangeFriendBtnState(Mail);
        return;
    default:
        logs::warn("the social panel has no tab {}", n);
    }
}

void SocialPanel::showAddFriends() {
    // The class keeps no note of the tab shown before, so the parts of all the other tabs are
    // hidden, whether or not they were showing.
    for (const Ref<Object>& part :
         {FriendListContent, FriendMessageContent, SystemMailContent, WantHeart, Akeytoget, Akeytoagree})
        part->setActive(false);
    FirendNum->object().setActive(false);
    AddFriendContent->setActive(true);
    greenback->setActive(true);
    FirendMessageHongDian->setLocalPosition(SocialPanel::dotLowered);
    SystemMessageHongDian->setLocalPosition(SocialPanel::dotLowered);
    // Both flags must hold for the two buttons to show; either one alone leaves them hidden.
    const bool weixin = DataBaseLoad::_baninfo.is_weixin != 0 && DataBaseLoad::is_IosWeixinInstall;
    for (const char* button : {"Button (5)", "Button (5) (1)"}) AddFriendContent->at(button)->setActive(weixin);
    rebind(AddFriendContent->at("BtnIDAdd"), [this] {
        TimeMgr::Wait(findPlayerDelay, [self = Ref(this)] {
            // A panel closed meanwhile takes its search with it.
            if (self && panels::isOpen(Ref(&self->object()))) self->openFindPlayer();
        });
    });
    ChangeFriendBtnState(AddFriends);
}

void SocialPanel::openFindPlayer() {
    FindPlayer->require<::FindPlayer>()->open();
}

void SocialPanel::showTip(const std::string& text) {
    // The path climbs to the panel's parent: the notice stands beside the panel, not inside it.
    const Ref<Object> tip = object().at("../haoyouyiman");
    tip->at<Text>("donghua/Text")->text = text;
    tip->setActive(true);
    // Numbering the shows keeps an old timer from cutting a newer notice short. With show 1 at 0 s
    // and show 2 at 1 s, the first timer fires at 1.2 s, finds the number at 2 and leaves the
    // notice, which then goes at 2.2 s.
    const int show = ++tipShows_;
    TimeMgr::Wait(tipSeconds, [self = Ref(this), tip, show] {
        if (self && tip && self->tipShows_ == show) tip->setActive(false);
    });
}

void SocialPanel::CheckFirendAndSystemMessageHongDian() {
    showCount(FirendMessageHongDian, Protocal::hongdiannum01);
    showCount(SystemMessageHongDian, Protocal::hongdiannum02);
}

void SocialPanel::showHudDot() {
    // Being static, this can be called with no panel and outside the home scene, where there is no
    // button to mark.
    if (!CameraMovement::mcamera) return;
    const Ref<Object> dot = home().bottomIcon->at("Social/HongDianTishi");
    // The social button has one dot for both tabs: counts of 2 and 3 show as 5.
    const int count = Protocal::hongdiannum01 + Protocal::hongdiannum02;
    dot->setActive(count >= 1);
    if (count >= 1) dot->at<Text>("Text")->text = toText(count);
}

void SocialPanel::ShareWebPage() {
    share(1);
}

void SocialPanel::ShareWebPageFirend() {
    share(0);
}

void SocialPanel::ShareText() {
    VelloqSDkCtrl::ShareText("测试分享文字！！！", 1);
}

void SocialPanel::ShareImage() {
    VelloqSDkCtrl::ShareImage("icon", 0);
}

void SocialPanel::CopyUserId() {
    // An empty id leaves the clipboard as it was.
    if (!DataBaseLoad::iClientId.empty()) VelloqSDkCtrl::CopyText(DataBaseLoad::iClientId);
}
