#pragma once

#include <optional>
#include <string>

#include "engine/base/List.h"

struct ActivityObj;
class Json;

/// LaXinFriendreWard: the reward for each invited friend (`sort` 1), or a chest's for so many of them.
struct LaXinFriendreWard {
    static constexpr int perFriend = 1;
    int sort = 0;
    std::string reWard;
};

/// LaXinFriendData: one friend brought in.
struct LaXinFriendData {
    enum State { Claimable = 1, Claimed = 2 };
    /// The friend's avatar.
    int index = 0;
    /// 1 the reward may be claimed, 2 it has been; anything else offers no claim.
    int state = 0;
    /// The server's key for the friend, which the claim sends back.
    std::string id;
};

/// LaXinActivity: the invitation activity, as its last state reply left it.
struct LaXinActivity {
    int activityid = 0;
    List<LaXinFriendreWard> reWardList;
    List<LaXinFriendData> friendList;
    /// The chests claimed.
    List<int> stateList;

    /// The reward of that sort, the last such; "" for none.
    std::string rewardOf(int sort) const;
    /// Reads a state reply. A list that is missing or no list fails it; an entry that is no object is left out.
    static std::optional<LaXinActivity> read(const Json& kv, int activityid);
};

// Invitations (laxin): a player who logged in with WeChat is rewarded for the friends who follow their invitation.
namespace Protocal {

/// None until a state reply has come for a player logged in with WeChat.
inline std::optional<LaXinActivity> _laXinActivity;
/// The activity whose state was last asked for.
inline int LaXinID = 0;

void GetActivityLaXinInfo(const ActivityObj& act);
/// `type` is 1 for the friend whose key is `id`, or the number of friends of a chest, with `id` "0". The claim is kept
/// until its answer comes, and granted once.
void GetActivityLaXinJiangLi(int activityid, int type, const std::string& id);
/// Claims again what was claimed in that activity and never answered, as after a kill or an outage.
void ClaimAwaitedInvitations(int activityid);

}  // namespace Protocal
