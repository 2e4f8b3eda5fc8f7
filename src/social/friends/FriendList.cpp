/*
 * Fills the friends tab and runs its one-key actions. `open` empties the list and requests it
 * anew; `OnGetFriends` turns the reply into `entries_`, friends first and suggestions after, and
 * hands their count to `rows_`. Rows are drawn from the entries by `bindRow`, so a change goes
 * into the entry first and is then bound again. The one-key ask and give walk `entries_`, which
 * also reaches players scrolled out of view.
 */
#include "social/friends/FriendList.h"

#include "core/buttons/Rebind.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Protocal.h"
#include "social/friends/Avatars.h"
#include "social/friends/PlayerNames.h"
#include "social/friends/SocialPanel.h"

namespace {

// Used for the shown count alone, as in "12/50"; the list itself is not cut to it.
constexpr int friendLimit = 50;
constexpr float askedSwitchSeconds = 0.2f;
constexpr const char* given = "1";
constexpr const char* notYet = "0";
constexpr const char* friendRow = "social/FriendPrefab";
constexpr const char* suggestionRow = "social/SystemFirendPrefab";

/// A day mark: the date-time at or after the list's "Time". A missing or unreadable one is not today's.
bool isToday(const Json& entry, std::string_view key, DateTime dt) {
    const auto time = DateTime::tryParse(Protocal::GetString(key, entry));
    return time && *time >= dt;
}

// The flag child's name is set even while `shown` is false, so a row in its delete state hides the
// mark but still carries "1" or "0".
void showMark(const Ref<Object>& row, const char* mark, int flagChild, bool done, bool shown) {
    row->at("Group")->at(mark)->setActive(done && shown);
    row->child(flagChild)->name = done ? given : notYet;
}

}  // namespace

// `rows_` looks into `entries_` by index, so the count it is given must match that list. The
// padding is halved because it is applied at both ends: 10 above and 10 below.
FriendList::FriendList(SocialPanel& panel)
    : panel_(panel),
      rows_(
          rowHeight, listPadding / 2,
          [this](int index) { return entries_[index].suggestion ? suggestionRow : friendRow; },
          [this](const Ref<Object>& row, int index) { bindRow(row, index); }) {}

// Less than one whole day, or a negative count, reads as just now; 29 still shows its number, and
// 30 gets the fixed line.
std::string FriendList::lastLoginText(int days) {
    if (days < 1) return "上次登录时间：刚刚  ";
    if (days < 30) return "上次登录时间：" + toText(days) + "天前";
    return "你的好友已经超过30天没有登陆了";
}

Ref<Object> FriendList::content() const {
    return panel_.FriendListContent->at("List/Viewport/Content");
}

// Goes by the shared id list and not by the entry's own flag, so a friend whose id is in that list
// counts too. An id that is not a number does not.
bool FriendList::isSuggestion(const Entry& entry) const {
    const auto id = tryParseLong(entry.id);
    return id && Protocal::SystemFirendsListLong.contains(*id);
}

FriendList::Entry* FriendList::friendNamed(const std::string& id) {
    for (Entry& entry : entries_)
        if (!entry.suggestion && entry.id == id) return &entry;
    return nullptr;
}

// The rows are shown again at once, as a row left over would look up an index that `entries_` no
// longer has.
void FriendList::clearRows() {
    entries_.clear();
    showRows();
}

void FriendList::showRows() {
    rows_.show(content(), entries_.size());
}

void FriendList::open() {
    panel_.Akeytoget->setActive(false);
    panel_.Akeytoagree->setActive(false);
    panel_.greenback->setActive(true);
    panel_.FirendNum->object().setActive(true);
    panel_.WantHeart->setActive(true);
    rebind(panel_.WantHeart->at("AKeyToAdd"), [this] { oneKeyAdd(); });
    rebind(panel_.WantHeart->at("Btn"), [this] { oneKeyAsk(); });
    rebind(panel_.WantHeart->at("Btn02"), [this] { oneKeyGive(); });
    panel_.AddFriendClose();
    clearRows();
    Protocal::GetFriends();
    panel_.FriendMessageContent->setActive(false);
    panel_.FriendListContent->setActive(true);
    panel_.SystemMailContent->setActive(false);
    panel_.ChangeFriendBtnState(SocialPanel::Friends);
}

void FriendList::OnGetFriends(DateTime time, const List<Json>& suggestions) {
    entries_.clear();
    const Ref<Object> bar = panel_.WantHeart;
    bar->at("AKeyToAdd")->setActive(Protocal::systemfirends > 0);
    bar->at("Btn03")->setActive(Protocal::systemfirends < 1);
    // Must come before the loop, because `OneFriendListOpen` compares the gift and ask times with
    // `dt`.
    dt = time;
    // One friend whose last ask is missing, unreadable or of an earlier date is enough. Asked on
    // the 4th at 23:50, with `Protocal::dt` on the 5th at 00:10, the dates differ and asking is
    // open again.
    bool canAsk = Protocal::systemfirends > 0;
    for (const Json& entry : Protocal::friendslist) {
        OneFriendListOpen(entry);
        const auto asked = DateTime::tryParse(Protocal::GetString("suoqutime", entry));
        if (!asked || asked->date() < Protocal::dt.date()) canAsk = true;
    }
    bar->at("Btn")->setActive(canAsk);
    bar->at("suoqu")->setActive(!canAsk);
    panel_.FirendNum->text = toText(Protocal::friendslist.size()) + "/" + toText(friendLimit);
    for (const Json& entry : suggestions) OneSystemFriendListOpen(entry);
    showRows();
    CheckZengsongBtn();
    // Overrides the buttons set from `canAsk`, which a positive `systemfirends` can turn on even
    // when no entry was added.
    if (entries_.empty()) {
        bar->at("Btn")->setActive(false);
        bar->at("suoqu")->setActive(true);
    }
}

// Only adds the entry; the caller has to call `showRows` afterwards, since `rows_` still has the
// old count. Without a `b_name` field the id stands in for the name.
void FriendList::OneFriendListOpen(const Json& entry) {
    const std::string id = Protocal::GetString("name_b", entry);
    const auto login = DateTime::tryParse(Protocal::GetString("lastlogintime", entry));
    entries_.add({
        .id = id,
        .name = shownPlayerName(entry.has("b_name") ? Protocal::GetString("b_name", entry) : id, id),
        .avatar = Avatars::indexOf(Protocal::GetString("b_icon", entry)),
        // Without a readable login the row shows no line about it.
        .lastLogin = login ? lastLoginText((wallclock::now() - *login).days()) : "",
        .gifted = isToday(entry, "zengsongtime", dt),
        .asked = isToday(entry, "suoqutime", dt),
    });
}

// Without a `playername` field the name stays empty, while a blank one goes through
// `shownPlayerName` and comes out as the fallback with the id.
void FriendList::OneSystemFriendListOpen(const Json& entry) {
    entries_.add({
        .suggestion = true,
        .id = Protocal::GetString("clientid", entry),
        .name = entry.has("playername")
                    ? shownPlayerName(Protocal::GetString("playername", entry), Protocal::GetString("clientid", entry))
                    : "",
        .avatar = Avatars::indexOf(Protocal::GetString("playericon", entry)),
    });
}

// Whatever differs between entries has to be set here, as the row may have shown another entry
// before. Handlers copy the id, because `entry` refers into a list that the next reply clears.
void FriendList::bindRow(const Ref<Object>& row, int index) {
    const Entry& entry = entries_[index];
    row->name = entry.id;
    row->at<Text>("FirendName")->text = entry.name;
    row->at<Image>("FirendHead")->sprite = Avatars::FriendHead(entry.avatar);
    if (entry.suggestion) {
        rebind(row->at("delegate"),
               [id = entry.id] { Protocal::MessagesSend(Protocal::MessageKind::FriendRequest, id); });
        return;
    }
    row->at<Text>("lastlogiontime")->text = entry.lastLogin;
    rebind(row, [this, index] { toggleRow(index); });
    row->at("bk01")->setActive(!entry.deleting);
    row->at("bk02")->setActive(entry.deleting);
    row->at("lastlogiontime")->setActive(!entry.deleting);
    row->at("delegate")->setActive(entry.deleting);
    showMark(row, "Sended", giftFlagChild, entry.gifted, !entry.deleting);
    showMark(row, "Geted", askFlagChild, entry.asked, !entry.deleting);
    // An empty function takes the place of the delete action, so that a reused row does not keep
    // the one of its former entry.
    rebind(row->at("delegate"), entry.deleting ? std::function<void()>([id = entry.id] { Protocal::DeleteFirend(id); })
                                               : std::function<void()>());
}

// The tap handler holds an index that may outlast the list it was bound for, hence the range
// check. The state lives in the entry, so it survives scrolling the row away.
void FriendList::toggleRow(int index) {
    if (!entries_.hasIndex(index)) return;
    entries_[index].deleting = !entries_[index].deleting;
    if (const Ref<Object> row = rows_.rowOf(index)) bindRow(row, index);
}

void FriendList::CheckZengsongBtn() {
    const bool giftable = entries_.indexIf([](const Entry& entry) { return !entry.suggestion && !entry.gifted; }) >= 0;
    panel_.WantHeart->at("Btn02")->setActive(giftable);
    panel_.WantHeart->at("zengsong")->setActive(!giftable);
}

// The flag goes up before the request, so a second tap returns at once. Being static, it outlasts
// this object.
void FriendList::oneKeyAdd() {
    if (ClickAkeytoadd) return;
    ClickAkeytoadd = true;
    Protocal::OneKeyToAddFriends();
}

void FriendList::oneKeyAsk() {
    CameraMovement& camera = home();
    if (camera.isClickLocked()) return;
    camera.UIClickTime = CameraMovement::clickLockSeconds;
    // The ids are gathered first, so that no send runs while `entries_` is being walked.
    List<std::string> sender;
    for (const Entry& entry : entries_)
        if (isSuggestion(entry) || (!entry.suggestion && !entry.asked)) sender.add(entry.id);
    for (const std::string& id : sender) {
        ++Protocal::wantnum;
        Protocal::MessagesSend(Protocal::MessageKind::EnergyRequest, id);
    }
    // With suggestions present the ask button stays. Otherwise it gives way after 0.2 seconds; the
    // timer tests the bar, which may be destroyed by then.
    if (Protocal::systemfirends > 0) return;
    TimeMgr::Wait(askedSwitchSeconds, [bar = panel_.WantHeart] {
        if (!bar) return;
        bar->at("Btn")->setActive(false);
        bar->at("suoqu")->setActive(true);
    });
}

void FriendList::oneKeyGive() {
    CameraMovement& camera = home();
    if (camera.isClickLocked()) return;
    camera.UIClickTime = CameraMovement::clickLockSeconds;
    camera.ClickSound();
    // An id listed twice is given to once. The entries are not marked here: `markGift` does that
    // when the server has taken the gift.
    List<std::string> wanter;
    for (const Entry& entry : entries_)
        if (!isSuggestion(entry) && !entry.suggestion && !entry.gifted && !wanter.contains(entry.id))
            wanter.add(entry.id);
    for (const std::string& id : wanter) {
        ++Protocal::sendnum;
        Protocal::MessagesSend(Protocal::MessageKind::EnergyGift, id);
    }
}

// Rows out of view need no redraw, as they are bound from the entry when they scroll in. The give
// button is checked again because this may have been the last friend left to give to.
void FriendList::markGift(const std::string& id) {
    if (Entry* entry = friendNamed(id)) entry->gifted = true;
    rows_.rebind();
    CheckZengsongBtn();
}

void FriendList::markAsk(const std::string& id) {
    if (Entry* entry = friendNamed(id)) entry->asked = true;
    rows_.rebind();
}

namespace {

// A flag left raised across a reset would make `oneKeyAdd` return at once.
const statics::Reset resetFriendList(statics::Order::Features, statics::restore(FriendList::ClickAkeytoadd));

}  // namespace
