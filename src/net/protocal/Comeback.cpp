/*
 * Runs the comeback activity against one server address, with a step number for each kind of
 * request. A successful fetch replaces the stored record and sends again the claims whose goods
 * never arrived; the two claiming functions send new ones and mark that record when the answer
 * succeeds. Claims and resends share the in-flight marks, so a day or a task is not sent twice at
 * a time. A claim's name stays open until a successful answer, which closes it, grants the goods
 * and saves them.
 */
#include "net/protocal/Comeback.h"

#include <algorithm>

#include "daily/comeback/ComebackPanel.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/http/Json.h"
#include "engine/scene/Scenes.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Steps.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

// The numbers go to the server as they are, from Fetch as 1 to TaskReward as 4, so the order of
// the names matters.
enum class ComebackStep { Fetch = 1, SignIn, Progress, TaskReward };

/// The day and the tasks whose claim has not been answered yet.
bool signInFlight = false;
List<int> tasksInFlight;

void post(ComebackStep step, const http::Form& fields, HttpAPI::JsonCallback handler) {
    const bool pays = step == ComebackStep::SignIn || step == ComebackStep::TaskReward;
    postStep(URL_ACTRETURN, static_cast<int>(step), fields, std::move(handler), pays);
}

/// Grants what a claim's reply carries and saves it with the record, wherever the player is.
void grant(const std::string& prop) {
    Rewards::GrantServerProps(prop);
    Rewards::save();
    RewardFlight::GetRewardAni(prop);
}

/// The goods of a day or a task, which its answer carries in "Prop".
void grantClaimed(const std::string&, const Json& kv) {
    grant(GetString("Prop", kv));
}

const ClaimKind comebackDays{"comeback day", heldRewards::told<grantClaimed, RewardSource::Comeback>};
const ClaimKind comebackTasks{"comeback task", heldRewards::told<grantClaimed, RewardSource::Comeback>};

std::string dayClaim(int day) {
    return comebackDays.text(day);
}

std::string taskClaim(int id) {
    return comebackTasks.text(id);
}

/// A claim that the server has taken, as the record says, while its goods were never saved, because its answer
/// was lost: sent again under its name, it brings the same goods, once.
void resendLostClaims(const HuiGuiActivity& record) {
    const int day = record.SignIndex;
    // `SignIndex` counts from 1 and the list from 0: day 3 takes entry 2. The range check skips 0
    // and a day beyond the list.
    if (day >= 1 && day <= record.returnSignList.size() && isClaimOpen(dayClaim(day)) && !signInFlight) {
        signInFlight = true;
        const http::Form fields = {
            {"rewardid", record.returnSignList[day - 1].id}, {"day", day}, {"claim", claimName(dayClaim(day))}};
        post(ComebackStep::SignIn, fields, [day](const Json& kv) {
            signInFlight = false;
            // The claim may have been closed while this answer was on its way; its goods are then
            // not granted again.
            if (!succeeded(kv) || !isClaimOpen(dayClaim(day))) return;
            // Closed before the grant, so that the save inside `grant` writes the goods together
            // with the claim's name in the record.
            closeClaim(dayClaim(day));
            grantClaimed(dayClaim(day), kv);
        });
    }
    for (const HuiGuiMission& task : record.returnMissionsList) {
        const int id = task.id;
        // A task that the record does not show as taken is left to the player's next claim, which
        // reuses the open name.
        if (task.isGet != 1 || !isClaimOpen(taskClaim(id)) || tasksInFlight.contains(id)) continue;
        tasksInFlight.add(id);
        post(ComebackStep::TaskReward, {{"missionid", id}, {"claim", claimName(taskClaim(id))}}, [id](const Json& kv) {
            tasksInFlight.remove(id);
            if (!succeeded(kv) || !isClaimOpen(taskClaim(id))) return;
            closeClaim(taskClaim(id));
            grantClaimed(taskClaim(id), kv);
        });
    }
}

}  // namespace

bool readComeback(const Json& kv, HuiGuiActivity& record, bool& offered) {
    offered = false;
    const Json& data = kv["Data"];
    // No activity is a valid answer: true with `offered` false, and the caller stores the record
    // as it is, without days or tasks.
    if (!data.isArray() || data.items().empty()) return true;
    const Json& first = data[0];
    const auto endTime = replyDate(first, "endtime", "actreturn"), signTime = replyDate(first, "signtime", "actreturn");
    if (!endTime || !signTime) return false;
    record.endTime = *endTime;
    record.SignTime = *signTime;
    record.SignCount = GetInt("date", first);
    record.SignIndex = GetInt("signdays", first);
    if (!kv["Signreward"].isArray() || !kv["Mission"].isArray()) return true;

    List<const Json*> days;
    for (const Json& day : kv["Signreward"].items()) days.add(&day);
    // The position in the list becomes the day number that `resendLostClaims` looks up, so entries
    // that arrive with "sort" 3, 1, 2 must be stored as 1, 2, 3.
    days.sort([](const Json* a, const Json* b) { return GetInt("sort", *a) < GetInt("sort", *b); });
    for (const Json* day : days) record.returnSignList.add({GetInt("id", *day), GetString("prop_data", *day)});
    for (const Json& task : kv["Mission"].items())
        record.returnMissionsList.add({GetInt("id", task), GetInt("type", task), GetString("info", task),
                                       GetInt("count", task), GetInt("jindu", task), GetInt("is_get", task),
                                       GetString("prop_data", task)});
    offered = true;
    return true;
}

void GetActivityReturn() {
    post(ComebackStep::Fetch, {}, [](const Json& kv) {
        if (!succeeded(kv)) return;
        HuiGuiActivity record;
        bool offered = false;
        if (!readComeback(kv, record, offered)) return;
        ActivityStatics::_huiGuiActivity = std::move(record);
        resendLostClaims(*ActivityStatics::_huiGuiActivity);
        ComebackPanel::offered = offered;
        ComebackPanel::tanchureturn = offered;
        if (offered && isAtHome()) home().comeback().showIcon();
    });
}

bool UploadReturnSign(int id, int SignDay, std::function<void()> claimed) {
    // Sets the flag and reads its former value in one go. The handler clears it before its first
    // return, so a failure does not block the next try.
    if (std::exchange(signInFlight, true)) return false;
    const http::Form fields = {{"rewardid", id}, {"day", SignDay}, {"claim", claimName(dayClaim(SignDay))}};
    post(ComebackStep::SignIn, fields, [SignDay, claimed](const Json& kv) {
        signInFlight = false;
        auto& record = ActivityStatics::_huiGuiActivity;
        if (!succeeded(kv)) return;
        closeClaim(dayClaim(SignDay));
        // Without a fetched record there is no day to mark, but the goods are still granted;
        // `claimed` does not run.
        if (!record) return grantClaimed(dayClaim(SignDay), kv);
        // An answer for day 2 that arrives when the record already says 3 leaves it at 3.
        record->SignIndex = std::max(record->SignIndex, SignDay);
        record->SignTime = wallclock::now();
        grantClaimed(dayClaim(SignDay), kv);
        if (isAtHome()) claimed();
    });
    return true;
}

void UploadReturnMission(int id, int jindu) {
    post(ComebackStep::Progress, {{"missionid", id}, {"jindu", jindu}}, [](const Json& kv) { succeeded(kv); });
}

bool GetActivityReturnReward(int id, std::function<void()> claimed) {
    if (tasksInFlight.contains(id)) return false;
    tasksInFlight.add(id);
    post(ComebackStep::TaskReward, {{"missionid", id}, {"claim", claimName(taskClaim(id))}},
         [id, claimed](const Json& kv) {
             tasksInFlight.remove(id);
             auto& record = ActivityStatics::_huiGuiActivity;
             // After a failure the name stays open, and the next claim of this task goes under it.
             if (!succeeded(kv)) return;
             closeClaim(taskClaim(id));
             if (record) {
                 for (HuiGuiMission& task : record->returnMissionsList)
                     if (task.id == id) {
                         task.isGet = 1;
                         break;
                     }
             }
             logs::info("comeback task {} gives {}", id, GetString("Prop", kv));
             grantClaimed(taskClaim(id), kv);
             if (isAtHome()) claimed();
         });
    return true;
}

}  // namespace Protocal

namespace {

// Stands below the variables it names, since the statics of one file are constructed in the order
// of their definitions.
const statics::Reset resetComebackState(statics::Order::Features,
                                        statics::restore(Protocal::signInFlight, Protocal::tasksInFlight));

}  // namespace
