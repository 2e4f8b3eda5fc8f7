#include "net/protocal/Friends.h"

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "daily/comeback/ComebackPanel.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/SaveNotices.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "social/friends/FindPlayer.h"
#include "social/friends/SocialPanel.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPopup.h"

namespace Protocal {
namespace {

/// Suggestions are shown only up to this many friends, and ten of a larger pool at random.
constexpr int suggestionFriendLimit = 19;
constexpr int suggestionDraw = 10;
/// The one-key buttons warn of a full list from this many friends.
constexpr int fullListWarning = 49;
/// The daily task of giving energy to friends.
constexpr int energyGivenTask = 3;

SocialPanel* panel() {
    return SocialPanel::live ? &*SocialPanel::live : nullptr;
}

/// The suggestions to show: none from 20 friends; from a pool of ten or more, ten at random.
List<Json> pickSuggestions(const List<Json>& pool) {
    List<Json> picked;
    if (friendnum > suggestionFriendLimit) return picked;
    if (pool.size() < suggestionDraw) {
        for (const Json& entry : pool) {
            const auto id = tryParseLong(GetString("clientid", entry));
            if (!id || !SendedFirendWant.contains(*id)) picked.add(entry);
        }
        return picked;
    }
    List<Json> left = pool;
    for (int k = 0; k < suggestionDraw; ++k) {
        const int index = rng::range(0, left.size());
        picked.add(left[index]);
        left.removeAt(index);
    }
    return picked;
}

void OnGetFriends(const Json& kv) {
    if (!succeeded(kv)) return;
    const Json& data = kv["Data"];
    if (!data.isArray()) return logs::warn("getfriends: \"Data\" is not a list; the friend list stays");
    const auto time = DateTime::tryParse(GetString("Time", kv));
    if (!time) return logs::warn("getfriends: \"Time\" is not a date-time; the friend list stays");
    friendslist.clear();
    for (const Json& entry : data.items())
        if (entry.isObject()) friendslist.add(entry);
    friendnum = friendslist.size();
    // A reply without "Push" has no suggestions.
    List<Json> pool;
    for (const Json& entry : kv["Push"].isArray() ? kv["Push"].items() : List<Json>{})
        if (entry.isObject()) pool.add(entry);
    systemfirends = pool.size();
    const List<Json> picks = pickSuggestions(pool);
    SystemFirendsListLong.clear();
    List<std::string> ids;
    for (const Json& entry : picks) {
        const std::string id = GetString("clientid", entry);
        if (const auto number = tryParseLong(id)) SystemFirendsListLong.add(*number);
        if (!ids.contains(id)) ids.add(id);
    }
    AllSystemFriendsID = join(ids, ",");
    if (SocialPanel* social = panel()) social->list().OnGetFriends(*time, picks);
}

void OnGetMessages(const Json& kv) {
    const eErrorCode code = GetErrorCode(kv);
    if (code == eErrorCode::ERR_LOAD_DATA) {
        hongdiannum01 = 0;
        if (SocialPanel* social = panel()) social->messages().OnGetMessages({});
    } else if (code == eErrorCode::eSuccess) {
        List<Json> messages;
        for (const Json& entry : kv["Data"].isArray() ? kv["Data"].items() : List<Json>{})
            if (entry.isObject()) messages.add(entry);
        hongdiannum01 = messages.size();
        if (SocialPanel* social = panel()) social->messages().OnGetMessages(messages);
    } else {
        succeeded(kv);
        return;
    }
    SocialPanel::showHudDot();
    if (SocialPanel* social = panel()) social->CheckFirendAndSystemMessageHongDian();
}

void clickTab(int tab) {
    if (SocialPanel* social = panel()) social->clickTab(tab);
}

/// The gifts being collected, saved before their requests go, one line each: message id, sender, goods. A gift whose
/// reply never came is asked for again at the next home start: a message of the player's own box is answered by
/// nobody else, so "already answered" means the lost request got through.
constexpr const char* pendingGiftsKey = "FRIENDGIFTS";

struct PendingGift {
    std::int64_t id = 0, sender = 0;
    std::string gift;
};

List<PendingGift> pendingGifts() {
    List<PendingGift> gifts;
    for (const std::string& line : split(prefs::getString(pendingGiftsKey), '\n')) {
        const List<std::string> fields = split(line, '\t');
        const auto id = fields.size() == 3 ? tryParseLong(fields[0]) : std::nullopt;
        const auto sender = fields.size() == 3 ? tryParseLong(fields[1]) : std::nullopt;
        if (id && sender)
            gifts.add({*id, *sender, fields[2]});
        else if (!line.empty())
            logs::warn("{}: the line \"{}\" is no gift being collected, and is dropped", pendingGiftsKey, line);
    }
    return gifts;
}

void savePendingGifts(const List<PendingGift>& gifts) {
    List<std::string> lines;
    for (const PendingGift& pending : gifts)
        lines.add(toText(pending.id) + "\t" + toText(pending.sender) + "\t" + pending.gift);
    prefs::setString(pendingGiftsKey, join(lines, "\n"));
}

/// The messages whose answers are out: a message is answered one request at a time, so that a second tap on it sends
/// nothing until the first is settled.
List<std::int64_t> answering;

void awaitGift(std::int64_t id, std::int64_t sender, const std::string& gift) {
    List<PendingGift> gifts = pendingGifts();
    if (gifts.indexIf([id](const PendingGift& pending) { return pending.id == id; }) >= 0) return;
    gifts.add({id, sender, gift});
    savePendingGifts(gifts);
}

/// A gift is collected under a claim name of its own, which stays as long as the gift is awaited.
void grantGiftLate(const std::string& what, const Json& answer);
const ClaimKind gifts{"energy gift", heldRewards::told<grantGiftLate, RewardSource::Friends>};
std::string giftClaim(std::int64_t id) {
    return gifts.text(id);
}

/// Grants a collected gift, shown in the reward pop-up.
void grantGift(const std::string& gift) {
    RewardPopup::give(gift, RewardSource::Friends);
}

/// Grants the gift of that message if it is still awaited, once: the one that the yes names, or, from a server that
/// names none, the one the message was listed with.
void grantAwaitedGift(std::int64_t id, const Json& kv) {
    List<PendingGift> gifts = pendingGifts();
    const int index = gifts.indexIf([id](const PendingGift& pending) { return pending.id == id; });
    if (index < 0) return;
    const std::string gift = GetString("Data", kv).empty() ? gifts[index].gift : GetString("Data", kv);
    gifts.removeAt(index);
    savePendingGifts(gifts);
    closeClaim(giftClaim(id));
    grantGift(gift);
}

void grantGiftLate(const std::string& what, const Json& answer) {
    const std::string gift = GetString("Data", answer);
    if (gift.empty()) return logs::warn("the kept answer of \"{}\" names no gift in \"Data\"", what);
    grantGift(gift);
}

}  // namespace

void GetFriends() {
    request(URL_GETFRIENDS, {{"Token", token()}}, OnGetFriends);
}

void GetMessages() {
    request(URL_GETMESSAGE, {{"Token", token()}}, OnGetMessages);
}

namespace {

void sendAnswer(MessageAnswer type, std::int64_t messageid, std::int64_t senderid, const std::string& gift) {
    if (!answering.contains(messageid)) answering.add(messageid);
    if (type == MessageAnswer::Collect && !gift.empty()) awaitGift(messageid, senderid, gift);
    http::Form form = {{"Token", token()},
                       {"datatype", static_cast<int>(type)},
                       {"messageid", toText(messageid)},
                       {"senderid", toText(senderid)}};
    if (type == MessageAnswer::Collect && !gift.empty()) form.add("claim", claimName(giftClaim(messageid)));
    claim(URL_READMESSAGE, form, [type, messageid, senderid](const Json& kv) {
        answering.remove(messageid);
        SocialPanel* social = panel();
        const eErrorCode code = GetErrorCode(kv);
        const bool answered = code == eErrorCode::eSuccess || code == eErrorCode::ERR_LOAD_DATA;
        if (type == MessageAnswer::Collect && answered) grantAwaitedGift(messageid, kv);
        if (code == eErrorCode::eSuccess) {
            if (type == MessageAnswer::Accept) SystemFirendsListLong.remove(senderid);
            if (type == MessageAnswer::Give) {
                DailyTaskCounts::CheckDailyTask(energyGivenTask, 1);
                ComebackPanel::ChangeReturnMissionState(5, 1);
                PlayerUtils::playerSave(DataLoader::player);
            }
        } else {
            succeeded(kv);
        }
        if (!social) return;
        // Without an answer the detail stays, to be answered again or left by its back key.
        if (!kv.isObject()) return saveNotices::noAnswer();
        if (code == eErrorCode::eNotEnoughChance) return social->showTip("好友数量已达上限");
        if (code == eErrorCode::eNotEnoughMoney) return social->showTip("对方好友数量已达上限");
        social->messages().closeDetail();
        social->clickTab(SocialPanel::Messages);
    });
}

}  // namespace

void ReadMessages(MessageAnswer type, std::int64_t messageid, std::int64_t senderid, std::string gift) {
    if (!answering.contains(messageid)) sendAnswer(type, messageid, senderid, gift);
}

void MessagesSend(MessageKind type, const std::string& senderid) {
    const auto receiver = tryParseLong(senderid);
    if (type == MessageKind::FriendRequest && receiver && !SendedFirendWant.contains(*receiver))
        SendedFirendWant.add(*receiver);
    const http::Form form = {{"Token", token()}, {"datatype", static_cast<int>(type)}, {"senderid", senderid}};
    requestOrNull(URL_MESSAGEADD, form, [type](const Json& kv) {
        const eErrorCode code = GetErrorCode(kv);
        const std::string row = GetString("Data", kv);
        // Every outcome of a gift or a request counts down, so that the batch's last one rebuilds the list.
        if (type == MessageKind::EnergyGift) --sendnum;
        if (type == MessageKind::EnergyRequest) --wantnum;
        if (code == eErrorCode::eSuccess && type == MessageKind::EnergyGift) {
            DailyTaskCounts::CheckDailyTask(energyGivenTask, 1);
            ComebackPanel::ChangeReturnMissionState(5, 1);
            PlayerUtils::playerSave(DataLoader::player);
            PlayerUtils::playerSaveOnline(DataLoader::player);
        }
        if (code != eErrorCode::eSuccess) succeeded(kv);
        SocialPanel* social = panel();
        if (type == MessageKind::FriendRequest) {
            if (FindPlayer::live) FindPlayer::live->sent(code);
            clickTab(SocialPanel::Friends);
        } else if (social && code == eErrorCode::eSuccess) {
            if (type == MessageKind::EnergyGift) social->list().markGift(row);
            if (type == MessageKind::EnergyRequest) social->list().markAsk(row);
        }
        if (type == MessageKind::EnergyGift && sendnum < 1) sendnum = 0, clickTab(SocialPanel::Friends);
        if (type == MessageKind::EnergyRequest && wantnum < 1) wantnum = 0, clickTab(SocialPanel::Friends);
        if (code == eErrorCode::eSuccess) GetMessages();
    });
}

void CollectAwaitedGifts() {
    // Sent whatever this run sent before: a request that was forgotten unanswered holds nothing back. One still out
    // is answered as already collected, which grants nothing more.
    for (const PendingGift& pending : pendingGifts())
        sendAnswer(MessageAnswer::Collect, pending.id, pending.sender, pending.gift);
}

void OneKeyToAddFriends() {
    if (AllSystemFriendsID.empty()) {
        FriendList::ClickAkeytoadd = false;
        if (friendnum > fullListWarning && panel()) panel()->showTip("好友数量已达上限");
        return;
    }
    const http::Form form = {{"idinfo", AllSystemFriendsID}, {"datatype", "2"}, {"Token", token()}};
    requestOrNull(URL_BATCHADDFRIENDS, form, [](const Json& kv) {
        FriendList::ClickAkeytoadd = false;
        if (succeeded(kv)) clickTab(SocialPanel::Friends);
    });
}

void OneKeyToSendAgree() {
    if (AllAgreeFriendsID.empty()) {
        MessageBox::ClickAkeytoagree = false;
        if (friendnum > fullListWarning && panel()) panel()->showTip("好友数量已达上限");
        return;
    }
    const http::Form form = {{"idinfo", AllAgreeFriendsID}, {"datatype", "1"}, {"Token", token()}};
    requestOrNull(URL_BATCHADDFRIENDS, form, [](const Json& kv) {
        MessageBox::ClickAkeytoagree = false;
        if (!succeeded(kv)) return;
        clickTab(SocialPanel::Messages);
        GetMessages();
    });
}

void DeleteFirend(const std::string& senderid) {
    request(URL_DELETE, {{"senderid", senderid}, {"Token", token()}}, [](const Json& kv) {
        if (succeeded(kv)) clickTab(SocialPanel::Friends);
    });
}

void GetUser(const std::string& info) {
    playerid = info;
    request(URL_GETUSER, {{"Token", token()}, {"info", info}}, [info](const Json& kv) {
        if (FindPlayer::live) FindPlayer::live->OnGetUser(kv, info);
    });
}

}  // namespace Protocal

namespace {

const statics::Reset resetFriends(statics::Order::Features,
                                  statics::restore(Protocal::friendslist, Protocal::friendnum, Protocal::systemfirends,
                                                   Protocal::SystemFirendsListLong, Protocal::AllSystemFriendsID,
                                                   Protocal::AllAgreeFriendsID, Protocal::hongdiannum01,
                                                   Protocal::hongdiannum02, Protocal::SendedFirendWant,
                                                   Protocal::sendnum, Protocal::wantnum, Protocal::playerid,
                                                   Protocal::answering));

}  // namespace
