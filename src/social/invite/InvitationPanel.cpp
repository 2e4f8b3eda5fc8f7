/*
 * Fills and runs the invitation window from the shared record Protocal::_laXinActivity, without
 * which it does not open. Each opening rebuilds the friend slots and sets up the chests again, so
 * both follow the record as it stands then. A claim merely sends a request; the window changes
 * when claimed() is called, which marks the slot or chest and, for a reward, puts up a cover that
 * rewardClosed() takes down. The help stands in for the window in a pop-up shared with other
 * activities, and closing it brings the window back.
 */
#include "social/invite/InvitationPanel.h"

#include "core/DataLoader.h"
#include "core/buttons/ButtonMotion.h"
#include "core/buttons/Rebind.h"
#include "core/motion/PaoPaoGiftInfo.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "net/Settings.h"
#include "net/protocal/Invitations.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/friends/Avatars.h"
#include "social/friends/SharePages.h"
#include "store/rewards/RewardPictures.h"

COMPONENT(InvitationPanel) {
    FIELD(laXinPanel);
    FIELD(peopleContent);
    FIELD(touXiangPre);
    FIELD(LXjiangliList);
    FIELD(huodonghelp);
    HANDLER(CloseLaXinPanel);
    HANDLER(LaXinHaoYou);
    HANDLER(LaXinPengYouQuan);
}

namespace {

constexpr int invitationType = 18;
constexpr float previewSeconds = 1.2f;
constexpr float listY = 38;
/// Each good of a chest's preview widens its bubble by this much; the bubble's group is wider by its margins.
constexpr float previewSlotWidth = 80, previewHeight = 162, previewMargins = 100;
constexpr const char* shareTexts = "JiubaShare";

const LaXinActivity* record() {
    // The pointer leads into the shared optional and is good only as long as that value stays, so
    // it is asked for afresh at each use and not stored or captured by handlers.
    return Protocal::_laXinActivity ? &*Protocal::_laXinActivity : nullptr;
}

/// A good of a preview: what its "num" says, and the badge it wears.
void dressPreviewSlot(Object& slot, RewardItem item) {
    RewardPictures::dress(slot, item);
    Text& count = *slot.at<Text>("num");
    // A timed booster reads "x1" whatever its count, unlimited energy is written as a time, and
    // any other good shows its number: a count of 3 gives "x3".
    if (item.isTimedBooster())
        count.text = "x1";
    else if (item.id == PropId::UnlimitedEnergy)
        count.text = Rewards::ShowTiLiTime(item.count);
    else
        count.text = "x" + toText(item.count);
}

bool isPreviewable(PropId id) {
    // Relies on the order of PropId: whatever is numbered from Coins to UnlimitedEnergy, both
    // included, passes.
    return id >= PropId::Coins && id <= PropId::UnlimitedEnergy;
}

}  // namespace

void InvitationPanel::onCreate() {
    live = this;
}

void InvitationPanel::onDestroy() {
    if (live == this) live = {};
}

bool InvitationPanel::isOpen() const {
    // Other activities use the same help pop-up, so it counts as this window only while helpShown_
    // is set.
    return panels::isOpen(Ref(&object())) || (helpShown_ && panels::isOpen(huodonghelp));
}

void InvitationPanel::OpenLaXinPanel(float time) {
    CameraMovement& camera = home();
    // Zero clears the click lock, so the test below can't fail on it. With -1, which the
    // activity's dispatch sends, a running lock turns the call away; nothing is queued for later.
    if (time == 0) camera.UIClickTime = 0;
    if (camera.isClickLocked() || !record()) return;
    camera.UIClickTime = CameraMovement::clickLockSeconds;
    camera.ClickSound();
    // Both builders dereference the record without a test and depend on the check above.
    buildSlots();
    layOutChests();

    std::string help;
    // Type and id must both match, so another activity of type 18 doesn't supply the text. With no
    // match the help stays empty. The handler below keeps its own copy, as this string ends with
    // the call.
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        if (act.ActivityType == invitationType && act.id == record()->activityid) help = act.Content;
    rebind(laXinPanel->at("wenhao"), [this, help] { LaXinHelpOpen(help); });

    camera.TanChuKuangOpenAnim(object(), {.covers = {homeDimmer()}});
    Func::CallAnim(0, object().at("Close"), "CloseAppear");
}

void InvitationPanel::buildSlots() {
    // The loop walks a copy of the list, as destroying slots changes the children. The old slots
    // must be gone before new ones are added, because claimed() takes child k to be friend k.
    for (const Ref<Object>& slot : List<Ref<Object>>(peopleContent->children())) destroyNow(slot);
    const List<LaXinFriendData>& friends = record()->friendList;
    // There are never fewer than three slots: one friend is followed by two placeholders, while
    // five friends get five slots.
    const int slots = std::max(friends.size(), slotsInView);
    for (int k = 0; k < slots; ++k) {
        const Ref<Object> slot = instantiate(touXiangPre, peopleContent);
        slot->setActive(true);
        if (k >= friends.size()) {
            slot->at<Image>("Image/Image")->sprite = Sprite::load("zhuanpan/Layer 75");
            slot->at("doing")->setActive(false);
            slot->at("done")->setActive(true);
            slot->at<Text>("done/Text")->text = "领取";
            continue;
        }
        const LaXinFriendData& invitee = friends[k];
        slot->at<Image>("Image/Image")->sprite = Avatars::FriendHead(invitee.index);
        // An invitee in neither of the two states keeps the look the slot was instantiated with.
        if (invitee.state == LaXinFriendData::Claimable) {
            slot->at("doing")->setActive(true);
            slot->at("done")->setActive(false);
            // The handler keeps the friend's id, not the index, so it doesn't depend on the order
            // of a record that may have been replaced by the time of the tap.
            rebind(slot->at("doing"), [this, id = invitee.id, doing = slot->at("doing")] {
                home().ClickSound();
                Func::PlayAnim(doing, "Button5-11");
                GetLaXinJiangLiSolo(id);
            });
        } else if (invitee.state == LaXinFriendData::Claimed) {
            slot->at("doing")->setActive(false);
            slot->at("done")->setActive(true);
        }
    }
    peopleContent->setSize({static_cast<float>(slots) * slotWidth, 0});
    // Three slots put the content at x = 0. Five make it 1150 wide and put it at 690 - 1150 =
    // -460, two slots further left.
    peopleContent->setAnchoredPosition({slotWidth * slotsInView - static_cast<float>(slots) * slotWidth, listY});
    // A scroll still gliding would carry the content away from the position just set.
    peopleContent->getInParents<ScrollView>()->stopMovement();
}

void InvitationPanel::layOutChests() {
    const int invited = record()->friendList.size();
    const List<Ref<Object>> chests = laXinPanel->at("jiangli")->children();
    for (int p = 0; p < chests.size(); ++p) {
        const Ref<Object> chest = chests[p];
        // A chest's object is named after the number of friends it takes, and claimed() finds it
        // again by that name. A name that is no number counts as 0.
        const int threshold = tryParseInt(chest->name).value_or(0);
        const Ref<Object> closed = chest->at("close");
        // With 5 friends invited, chest 3 can be claimed until 3 is in stateList, and chest 10
        // can't be yet. The same flag drives the shaking, the animator and the choice of handler
        // below.
        const bool claimable = invited >= threshold && !record()->stateList.contains(threshold);
        closed->require<BtnDouDong>()->setEnabled(claimable);
        closed->require<Animator>()->setBool("lingqu", claimable);
        if (record()->stateList.contains(threshold)) {
            closed->setActive(false);
            chest->at("open")->setActive(true);
            continue;
        }
        closed->setActive(true);
        chest->at("open")->setActive(false);
        if (claimable) {
            rebind(closed, [this, threshold] {
                home().ClickSound();
                GetLaXinJiangLiLevel(threshold);
            });
        } else {
            // A chest not yet earned shows its preview instead. It passes its position, not its
            // threshold, because the bubbles are indexed in the chests' order.
            rebind(closed, [this, p, closed] {
                home().ClickSound();
                Func::PlayAnim(closed, "Button5-11");
                SeeLaXinJiangLiImage(p);
            });
        }
    }
}

void InvitationPanel::CloseLaXinPanel() {
    CameraMovement& camera = home();
    // Closing takes the lock without testing it, so a running lock never refuses the close.
    camera.UIClickTime = CameraMovement::clickLockSeconds;
    camera.ClickSound();
    Func::PlayAnim(object().at("Close"), "Button5-11");
    camera.TanChuKuangCloseAnim(object(), true, panels::Closing{});
}

void InvitationPanel::closeTopmost() {
    if (helpShown_ && huodonghelp->active()) return LaXinHelpClose();
    CloseLaXinPanel();
}

void InvitationPanel::GetLaXinJiangLiSolo(const std::string& id) {
    if (record()) Protocal::GetActivityLaXinJiangLi(record()->activityid, LaXinFriendreWard::perFriend, id);
}

void InvitationPanel::GetLaXinJiangLiLevel(int type) {
    // A chest's claim sends its threshold as the kind, with "0" in place of a friend's id.
    if (record()) Protocal::GetActivityLaXinJiangLi(record()->activityid, type, "0");
}

void InvitationPanel::claimed(int kind, const std::string& friendId, bool rewarded) {
    // Whatever was rebuilt meanwhile, only the slots and chests that exist now are touched.
    if (rewarded) {
        // Its own dimmer lies over the window until the reward pop-up closes; the window's body holds it, so that
        // letting go of it leaves the home's backdrop to the window.
        panels::holdCovers(laXinPanel, {{object().at("Pause_UI")}});
        isGetLaXinJiangLi = true;
    }
    // Any other kind is a chest's threshold, so perFriend must differ from the name of every
    // chest.
    if (kind != LaXinFriendreWard::perFriend) {
        if (const Ref<Object> chest = laXinPanel->at("jiangli")->find(toText(kind))) {
            chest->at("close")->setActive(false);
            chest->at("open")->setActive(true);
        }
        return;
    }
    if (!record()) return;
    const List<LaXinFriendData>& friends = record()->friendList;
    const int k = friends.indexIf([&](const LaXinFriendData& invitee) { return invitee.id == friendId; });
    // An unknown id gives -1. The record may also have grown since the slots were built: with five
    // slots standing, a friend at index 5 has none to mark.
    if (k < 0 || k >= peopleContent->childCount()) return;
    const Ref<Object> slot = peopleContent->child(k);
    slot->at("doing")->setActive(false);
    slot->at("done")->setActive(true);
}

void InvitationPanel::rewardClosed() {
    // Without a reward from this window on show there is no cover to release.
    if (!isGetLaXinJiangLi) return;
    panels::releaseCovers(laXinPanel);
    isGetLaXinJiangLi = false;
}

void InvitationPanel::share(int flag, const char* logLine) {
    home().ClickSound();
    // The flag picks the button to animate as well as going into the page: 0 for "haoyou",
    // otherwise "pengyouquan".
    Func::PlayAnim(laXinPanel->at(flag == 0 ? "haoyou" : "pengyouquan"), "Button5-11");
    logs::info("{}", logLine);
    if (const auto page = playerSharePage(shareTexts, Settings::eventHost + "/invite", flag))
        VelloqSDkCtrl::ShareWebPageLaxin(*page, DataBaseLoad::WeiXinCode);
}

void InvitationPanel::LaXinHaoYou() {
    share(0, "LaXinHaoYou");
}

void InvitationPanel::LaXinPengYouQuan() {
    share(1, "LaXinPengYouQuan");
}

void InvitationPanel::LaXinHelpOpen(const std::string& str) {
    home().ClickSound();
    panels::hide(Ref(&object()));
    // Keeps isOpen() true while the window itself is hidden behind its help.
    helpShown_ = true;
    home().centre().showHelp(str);
    // Other activities share the pop-up, so its close is bound anew.
    rebind(home().centre().helpQuit(), [this] { LaXinHelpClose(); });
}

void InvitationPanel::LaXinHelpClose() {
    helpShown_ = false;
    home().ClickSound();
    panels::hide(huodonghelp);
    // The window was hidden and not closed, so its slots and chests stand as they were and are not
    // rebuilt.
    panels::open(Ref(&object()), {.covers = {homeDimmer()}, .plays = false});
}

void InvitationPanel::SeeLaXinJiangLiImage(int i) {
    if (!LXjiangliList.hasIndex(i) || !record()) return;
    const Ref<Object> bubble = LXjiangliList[i];
    // The bubble's name is the chest's threshold, which is the key to its reward in the record.
    const std::string reward = record()->rewardOf(tryParseInt(bubble->name).value_or(0));
    for (const Ref<Object>& other : LXjiangliList) other->setActive(false);
    bubble->require<PaoPaoGiftInfo>()->showFor(previewSeconds);

    const Ref<Object> group = bubble->at("group");
    float width = 0;
    int filled = 0;
    for (const std::string& piece : split(reward, ',')) {
        // An empty piece still takes a slot, left undressed, while an unreadable one takes none.
        const List<RewardItem> items = piece.empty() ? List<RewardItem>{} : Rewards::items(piece);
        if (!piece.empty() && items.empty()) continue;  // unreadable, with a warning
        // Tested before the next child is taken, which would otherwise lie past the last slot.
        if (filled == group->childCount()) {
            logs::warn("the chest's reward \"{}\" holds more goods than its preview's {} slots", reward, filled);
            break;
        }
        const Ref<Object> slot = group->child(filled++);
        if (!items.empty() && isPreviewable(items.first().id)) dressPreviewSlot(*slot, items.first());
        slot->setActive(true);
        width += previewSlotWidth;
    }
    // Three filled slots give a back 240 wide, its two parts at -240 and 240, and a group 340
    // wide.
    bubble->at("back")->setSize({width, previewHeight});
    bubble->at("back/back1")->setAnchoredPosition({-width, 0});
    bubble->at("back/back2")->setAnchoredPosition({width, 0});
    group->setSize({width + previewMargins, previewHeight});
}
