#include "net/protocal/Invitations.h"

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/hud/ActivityIcons.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "social/invite/InvitationPanel.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPopup.h"

namespace {

/// The objects of a list of the reply. A missing or mistyped list is none, and fails the reply.
std::optional<List<Json>> entriesOf(const Json& kv, std::string_view key) {
    const Json& list = kv[key];
    if (!list.isArray()) {
        logs::warn("activityWeixinInvite: \"{}\" is not a list; the invitations stay as they were", key);
        return std::nullopt;
    }
    List<Json> entries;
    for (const Json& entry : list.items()) {
        if (entry.isObject())
            entries.add(entry);
        else
            logs::warn("activityWeixinInvite: an entry of \"{}\" is not an object and is left out", key);
    }
    return entries;
}

/// The claims whose answers have not come yet, one line each: activity, type, friend. Each goes under a claim name
/// of its own, which the save keeps as long as the line is listed here.
constexpr const char* awaitedClaimsKey = "LAXINCLAIMS";

std::string claimLine(int activityid, int type, const std::string& id) {
    return toText(activityid) + "\t" + toText(type) + "\t" + id;
}

void grantClaim(const std::string&, const Json& kv);
const Protocal::ClaimKind invitations{"invitation", heldRewards::told<grantClaim, RewardSource::Invitation>};

std::string claimOf(const std::string& line) {
    return invitations.text(replace(line, "\t", " "));
}

List<std::string> awaitedClaims() {
    List<std::string> lines = split(prefs::getString(awaitedClaimsKey), '\n');
    lines.removeIf([](const std::string& line) { return split(line, '\t').size() != 3; });
    return lines;
}

void awaitClaim(const std::string& line) {
    List<std::string> lines = awaitedClaims();
    lines.add(line);
    prefs::setString(awaitedClaimsKey, join(lines, "\n"));
}

/// Ends the wait for a claim; false when nothing waited for it.
bool settleClaim(const std::string& line) {
    Protocal::closeClaim(claimOf(line));
    List<std::string> lines = awaitedClaims();
    if (!lines.remove(line)) return false;
    prefs::setString(awaitedClaimsKey, join(lines, "\n"));
    return true;
}

/// The record and the grant go first, whatever scene the answer finds; the panel only shows them. The goods are the
/// answer's "prop_data"; a server that does not send them leaves the reward of the claim's kind in the record.
void grantClaim(const std::string&, const Json& kv) {
    using Protocal::_laXinActivity;
    const auto kind = tryParseInt(Protocal::GetString("Type", kv));
    if (!kind) return logs::warn("activityWeixinInvite: the claim's \"Type\" is not a number; nothing is granted");
    const std::string friendId = Protocal::GetString("Id", kv);
    std::string reward = Protocal::GetString("prop_data", kv);
    if (_laXinActivity) {
        if (kv["prop_data"].isNull()) reward = _laXinActivity->rewardOf(*kind);
        if (*kind != LaXinFriendreWard::perFriend) {
            _laXinActivity->stateList.add(*kind);
        } else {
            for (LaXinFriendData& invitee : _laXinActivity->friendList)
                if (invitee.id == friendId) {
                    invitee.state = LaXinFriendData::Claimed;
                    break;
                }
        }
    }
    if (!reward.empty()) RewardPopup::give(reward, RewardSource::Invitation);
    if (InvitationPanel::live) InvitationPanel::live->claimed(*kind, friendId, !reward.empty());
}

void sendClaim(int activityid, int type, const std::string& id) {
    const std::string line = claimLine(activityid, type, id);
    // A claim whose answer was lost is still awaited, and goes again under the same name, which the server answers as
    // before. A refusal as claimed is a claim made under another name, on this device or another, and grants nothing.
    if (!awaitedClaims().contains(line)) awaitClaim(line);
    const http::Form form = {
        {"Token", Protocal::token()}, {"datatype", "2"}, {"activityid", toText(activityid)},
        {"type", toText(type)},       {"id", id},        {"claim", Protocal::claimName(claimOf(line))}};
    Protocal::claim(Protocal::URL_WEIXININVITE, form, [line](const Json& kv) {
        if (!Protocal::settlesClaim(kv)) return;
        const bool stillAwaited = settleClaim(line);
        // A success that another answer of the same claim has settled already was granted by it.
        if (!Protocal::succeeded(kv) || !stillAwaited) return;
        grantClaim(claimOf(line), kv);
    });
}

}  // namespace

std::string LaXinActivity::rewardOf(int sort) const {
    std::string reward;
    for (const LaXinFriendreWard& entry : reWardList)
        if (entry.sort == sort) reward = entry.reWard;
    return reward;
}

std::optional<LaXinActivity> LaXinActivity::read(const Json& kv, int activityid) {
    const auto levels = entriesOf(kv, "Levels"), friends = entriesOf(kv, "Data"), chests = entriesOf(kv, "ExtraData");
    if (!levels || !friends || !chests) return std::nullopt;
    LaXinActivity record{.activityid = activityid};
    using Protocal::GetInt, Protocal::GetString;
    for (const Json& level : *levels) record.reWardList.add({GetInt("sort", level), GetString("prop_data", level)});
    for (const Json& invitee : *friends)
        record.friendList.add({GetInt("user_icon", invitee), GetInt("state", invitee), GetString("unionid", invitee)});
    for (const Json& chest : *chests) record.stateList.add(GetInt("type", chest));
    return record;
}

namespace Protocal {

void GetActivityLaXinInfo(const ActivityObj& act) {
    LaXinID = act.id;
    const http::Form form = {{"Token", token()}, {"datatype", "0"}, {"activityid", toText(act.id)}};
    request(URL_WEIXININVITE, form, [activityid = act.id](const Json& kv) {
        if (!succeeded(kv) || DataBaseLoad::WeiXinCode.empty()) return;
        auto record = LaXinActivity::read(kv, activityid);
        if (!record) return;
        _laXinActivity = std::move(record);
        ClaimAwaitedInvitations(activityid);
        if (!CameraMovement::mcamera || !UnlockLevels::hasPassed(UnlockLevels::laxinlevel) ||
            !DataBaseLoad::is_IosWeixinInstall)
            return;
        home().activityIcons().HuoDongIconOpen("laxin");
        home().activityIcons().CheckHuoDongIconHide("");
    });
}

void GetActivityLaXinJiangLi(int activityid, int type, const std::string& id) {
    // One at a time: a second tap while the first is out is dropped, and the first's outcome settles both.
    if (const std::string line = claimLine(activityid, type, id);
        awaitedClaims().contains(line) && isClaimOut(claimName(claimOf(line))))
        return;
    sendClaim(activityid, type, id);
}

void ClaimAwaitedInvitations(int activityid) {
    for (const std::string& line : awaitedClaims()) {
        const List<std::string> fields = split(line, '\t');
        const auto claimed = tryParseInt(fields[0]), type = tryParseInt(fields[1]);
        if (claimed == activityid && type) sendClaim(activityid, *type, fields[2]);
    }
}

}  // namespace Protocal

namespace {

const statics::Reset resetInvitations(statics::Order::Features, statics::restore(Protocal::LaXinID));

}  // namespace
