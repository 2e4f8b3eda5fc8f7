#include "net/protocal/Invitations.h"

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/hud/ActivityIcons.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "social/invite/InvitationPanel.h"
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
        if (!CameraMovement::mcamera || !UnlockLevels::hasPassed(UnlockLevels::laxinlevel) ||
            !DataBaseLoad::is_IosWeixinInstall)
            return;
        home().activityIcons().HuoDongIconOpen("laxin");
        home().activityIcons().CheckHuoDongIconHide("");
    });
}

void GetActivityLaXinJiangLi(int activityid, int type, const std::string& id) {
    const http::Form form = {
        {"Token", token()}, {"datatype", "2"}, {"activityid", toText(activityid)}, {"type", toText(type)}, {"id", id}};
    request(URL_WEIXININVITE, form, [](const Json& kv) {
        if (!succeeded(kv)) return;
        const auto kind = tryParseInt(GetString("Type", kv));
        if (!kind) return logs::warn("activityWeixinInvite: the claim's \"Type\" is not a number; nothing is granted");
        const std::string friendId = GetString("Id", kv);
        // The record and the grant go first, whatever scene the reply finds; the panel only shows them.
        std::string reward;
        if (_laXinActivity) {
            reward = _laXinActivity->rewardOf(*kind);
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
    });
}

}  // namespace Protocal
