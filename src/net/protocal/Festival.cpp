#include "net/protocal/Festival.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "events/festival/GourmetFestival.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPopup.h"

namespace Protocal {
namespace {

constexpr int stateDatatype = 14, rewardsDatatype = 10;
constexpr int claimDatatype = 2;
constexpr const char* stateReply = "the gourmet festival's state";

/// The pop-up asks for its node once for each plate passed, at every drawing. The claims go one after another, each
/// when the one before has had its outcome. Claims of one level in a row are a series, of which only the first success
/// pays; a claim of another level starts a series of its own, since the server pays it the plates between.
bool claimingNode = false;
int seriesLevel = -1;
List<int> waitingClaims;

/// The plates that a claim pays, summed in its "Data": granted and saved in any scene, shown at home.
void grantPlates(const std::string&, const Json& kv) {
    RewardPopup::give(GetString("Data", kv), RewardSource::Gourmet, RewardPopup::Shown::AtHomeOnly);
}

const ClaimKind festivalPlates{"festival", heldRewards::told<grantPlates, RewardSource::Gourmet>};

/// A claim's name stays with it until its goods are saved: a claim whose answer was lost goes again under it with the
/// next claim, and the server answers it with the same goods.
std::string nodeClaim(int id) {
    return festivalPlates.text(id);
}

void sendNodeClaim(int level);

}  // namespace

void GetActivityheartbeat(const ActivityObj& act) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", stateDatatype}, {"ActivityId", act.id}}, OnActivityheartbeat);
    actheartbeat = act;
}

void GetAllActivityheartbeatReward(int id) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", rewardsDatatype}, {"activityid", id}},
            OnGetAllActivityheartbeatReward);
}

void GetActivityheartbeatReward(int level) {
    if (claimingNode) {
        waitingClaims.add(level);
        return;
    }
    // A drawing's claims start a series afresh.
    seriesLevel = -1;
    sendNodeClaim(level);
}

namespace {

void sendNodeClaim(int level) {
    if (level != seriesLevel) seriesLevel = _HeartbeatReward = level;
    claimingNode = true;
    const int id = actheartbeat.id;
    claim(URL_ACTIVITYHEARTBEAT,
          {{"Token", token()},
           {"datatype", claimDatatype},
           {"level", level},
           {"activityid", id},
           {"claim", claimName(nodeClaim(id))}},
          [id](const Json& kv) {
              claimingNode = false;
              OnGetActivityheartbeatReward(kv);
              // Only a claim left unanswered keeps its name, for the next to go under.
              if (settlesClaim(kv)) closeClaim(nodeClaim(id));
              if (waitingClaims.empty()) return;
              const int next = waitingClaims.first();
              waitingClaims.removeAt(0);
              sendNodeClaim(next);
          });
}

}  // namespace

void OnActivityheartbeat(const Json& kv) {
    if (!succeeded(kv)) return;
    const Json& data = kv["Data"][0];
    if (!data.isObject()) return logs::warn("{}: \"Data\" holds no entry; the state is kept", stateReply);
    const auto end = replyDate(data, "endtime", stateReply), start = replyDate(data, "starttime", stateReply);
    if (!end || !start) return;
    ActivityHeartBeat festival;
    festival.Level = GetInt("level", data);
    festival.Is_reward = GetInt("is_reward", data);
    festival.Step = GetInt("step", data);
    festival.Endtime = *end;
    festival.Starttime = *start;
    festival.Open = actheartbeat.is_begin;
    DataBaseLoad::_Heartbeatinfo = festival;
    if (actheartbeat.id != 0 && actheartbeat.is_begin) GourmetFestival::is_heartbeat = true;
    if (CameraMovement::mcamera) home().dailyQueue().tanchumeishi = true;
}

void OnGetAllActivityheartbeatReward(const Json& kv) {
    if (!succeeded(kv)) return;
    HeartBeatReward stages;
    for (const Json& entry : kv["Data"].items()) {
        if (!entry.isObject()) {
            logs::warn("a stage reward of the gourmet festival is not an object and is left out");
            continue;
        }
        if (std::string* stage = stages.stage(GetInt("sort", entry))) *stage = GetString("prop_data", entry);
    }
    DataBaseLoad::_Heartbeatward = stages;
}

void OnGetActivityheartbeatReward(const Json& kv) {
    if (_HeartbeatReward == -1 || !succeeded(kv)) return;
    DataBaseLoad::_Heartbeatinfo.Is_reward = 1;
    grantPlates(nodeClaim(actheartbeat.id), kv);
    closeClaim(nodeClaim(actheartbeat.id));
    _HeartbeatReward = -1;
}

}  // namespace Protocal

namespace {

const statics::Reset resetFestival(statics::Order::Features, statics::restore(Protocal::_HeartbeatReward));

}  // namespace

namespace {

const statics::Reset resetFestivalState(statics::Order::Features,
                                        statics::restore(Protocal::claimingNode, Protocal::seriesLevel,
                                                         Protocal::waitingClaims));

}  // namespace
