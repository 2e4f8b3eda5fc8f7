#include "social/friends/FriendList.h"

#include "core/buttons/Rebind.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Protocal.h"
#include "social/friends/Avatars.h"
#include "social/friends/SocialPanel.h"

namespace {

constexpr int friendLimit = 50;
constexpr float askedSwitchSeconds = 0.2f;
constexpr const char* given = "1";
constexpr const char* notYet = "0";

Ref<Object> loadRow(std::string_view name) {
    return loadTemplate("social/" + std::string(name));
}

/// A day mark: the date-time at or after the list's "Time". A missing or unreadable one is not today's.
bool isToday(const Json& entry, std::string_view key, DateTime dt) {
    const auto time = DateTime::tryParse(Protocal::GetString(key, entry));
    return time && *time >= dt;
}

void showMark(const Ref<Object>& row, const char* mark, int flagChild, bool done) {
    row->at("Group")->at(mark)->setActive(done);
    row->child(flagChild)->name = done ? given : notYet;
}

bool isSuggestion(const Ref<Object>& row) {
    const auto id = tryParseLong(row->name);
    return id && Protocal::SystemFirendsListLong.contains(*id);
}

}  // namespace

std::string FriendList::lastLoginText(int days) {
    if (days < 1) return "上次登录时间：刚刚  ";
    if (days < 30) return "上次登录时间：" + toText(days) + "天前";
    return "你的好友已经超过30天没有登陆了";
}

Ref<Object> FriendList::content() const {
    return panel_.FriendListContent->at("List/Viewport/Content");
}

Ref<Object> FriendList::rowNamed(const std::string& id) const {
    for (const Ref<Object>& row : content()->children())
        if (row->name == id) return row;
    return {};
}

void FriendList::clearRows() {
    for (const Ref<Object>& row : List<Ref<Object>>(content()->children())) destroyNow(row);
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
    clearRows();
    const Ref<Object> bar = panel_.WantHeart;
    bar->at("AKeyToAdd")->setActive(Protocal::systemfirends > 0);
    bar->at("Btn03")->setActive(Protocal::systemfirends < 1);
    dt = time;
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
    const Ref<Object> rows = content();
    rows->setSize({rows->size().x, static_cast<float>(rows->childCount()) * rowHeight + listPadding});
    CheckZengsongBtn();
    if (rows->childCount() == 0) {
        bar->at("Btn")->setActive(false);
        bar->at("suoqu")->setActive(true);
    }
}

void FriendList::OneFriendListOpen(const Json& entry) {
    const Ref<Object> row = instantiate(loadRow("FriendPrefab"), content());
    showMark(row, "Sended", giftFlagChild, isToday(entry, "zengsongtime", dt));
    showMark(row, "Geted", askFlagChild, isToday(entry, "suoqutime", dt));
    rebind(row, [this, row] { toggleRow(row); });
    const std::string id = Protocal::GetString("name_b", entry);
    row->name = id;
    const auto login = DateTime::tryParse(Protocal::GetString("lastlogintime", entry));
    // Without a readable login the row shows no line about it.
    row->at<Text>("lastlogiontime")->text = login ? lastLoginText((wallclock::now() - *login).days()) : "";
    const std::string name = Protocal::GetString("b_name", entry);
    row->at<Text>("FirendName")->text = entry.has("b_name") ? name : id;
    row->at<Image>("FirendHead")->sprite = Avatars::FriendHead(Avatars::indexOf(Protocal::GetString("b_icon", entry)));
}

void FriendList::OneSystemFriendListOpen(const Json& entry) {
    const Ref<Object> row = instantiate(loadRow("SystemFirendPrefab"), content());
    if (entry.has("playername")) row->at<Text>("FirendName")->text = Protocal::GetString("playername", entry);
    row->at<Image>("FirendHead")->sprite =
        Avatars::FriendHead(Avatars::indexOf(Protocal::GetString("playericon", entry)));
    if (entry.has("clientid")) row->name = Protocal::GetString("clientid", entry);
    rebind(row->at("delegate"), [row] {
        if (row) Protocal::MessagesSend(Protocal::MessageKind::FriendRequest, row->name);
    });
}

void FriendList::toggleRow(const Ref<Object>& row) {
    if (!row) return;
    const bool toDelete = row->at("bk01")->active();
    row->at("bk01")->setActive(!toDelete);
    row->at("bk02")->setActive(toDelete);
    row->at("lastlogiontime")->setActive(!toDelete);
    row->at("delegate")->setActive(toDelete);
    row->at("Group/Sended")->setActive(!toDelete && row->child(giftFlagChild)->name != notYet);
    row->at("Group/Geted")->setActive(!toDelete && row->child(askFlagChild)->name != notYet);
    if (toDelete)
        rebind(row->at("delegate"), [row] {
            if (row) Protocal::DeleteFirend(row->name);
        });
}

void FriendList::CheckZengsongBtn() {
    bool giftable = false;
    for (const Ref<Object>& row : content()->children())
        giftable |= row->childCount() > giftFlagChild && row->child(giftFlagChild)->name == notYet;
    panel_.WantHeart->at("Btn02")->setActive(giftable);
    panel_.WantHeart->at("zengsong")->setActive(!giftable);
}

void FriendList::oneKeyAdd() {
    if (ClickAkeytoadd) return;
    ClickAkeytoadd = true;
    Protocal::OneKeyToAddFriends();
}

void FriendList::oneKeyAsk() {
    CameraMovement& camera = home();
    if (camera.isClickLocked()) return;
    camera.UIClickTime = CameraMovement::clickLockSeconds;
    List<std::string> sender;
    for (const Ref<Object>& row : content()->children())
        if (isSuggestion(row) || (row->childCount() > askFlagChild && row->child(askFlagChild)->name == notYet))
            sender.add(row->name);
    for (const std::string& id : sender) {
        ++Protocal::wantnum;
        Protocal::MessagesSend(Protocal::MessageKind::EnergyRequest, id);
    }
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
    List<std::string> wanter;
    for (const Ref<Object>& row : content()->children())
        if (!isSuggestion(row) && row->childCount() > giftFlagChild && row->child(giftFlagChild)->name == notYet &&
            !wanter.contains(row->name))
            wanter.add(row->name);
    for (const std::string& id : wanter) {
        ++Protocal::sendnum;
        Protocal::MessagesSend(Protocal::MessageKind::EnergyGift, id);
    }
}

void FriendList::markGift(const std::string& id) {
    if (const Ref<Object> row = rowNamed(id); row && row->childCount() > giftFlagChild)
        showMark(row, "Sended", giftFlagChild, true);
    CheckZengsongBtn();
}

void FriendList::markAsk(const std::string& id) {
    if (const Ref<Object> row = rowNamed(id); row && row->childCount() > askFlagChild)
        showMark(row, "Geted", askFlagChild, true);
}
