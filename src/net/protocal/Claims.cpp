#include "net/protocal/Claims.h"

#include <map>

#include "core/DataLoader.h"
#include "daily/achievements/AchievementsPanel.h"
#include "daily/achievements/RoomHarvest.h"
#include "daily/signin/SevenDaySignIn.h"
#include "daily/tasks/DailyPage.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/Harvests.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPopup.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

enum class Claim { DailyTask = 1, SignIn = 2, Achievement = 3 };

const std::string unlimitedEnergyProp = "1018";
/// Energy from a welcome gift may pass the limit.
const std::map<std::string, int Player::*> welfareProps = {
    {"1001", &Player::soap},      {"1002", &Player::Magic},      {"1003", &Player::Six},
    {"1004", &Player::LihgtBoom}, {"1005", &Player::SingleBoom}, {"1006", &Player::CRBoom},
    {"1007", &Player::SplitBoom}, {"1008", &Player::energy},     {"1009", &Player::star},
    {"1010", &Player::AddStep},
};

bool atHome() {
    return scenes::current() == "MapScene";
}

void grantTaskLate(const std::string& what, const Json& answer);
void grantSignLate(const std::string& what, const Json& answer);
void grantRegionLate(const std::string& what, const Json& answer);
void grantUpdateLate(const std::string& what, const Json& answer);
void grantWelcomeGiftLate(const std::string&, const Json& answer);
const ClaimKind dailyTasks{"daily task", heldRewards::told<grantTaskLate, RewardSource::DailyTask>};
const ClaimKind sevenDaySigns{"seven-day sign", heldRewards::told<grantSignLate, RewardSource::SignIn>};
const ClaimKind regions{"achievement", heldRewards::told<grantRegionLate, RewardSource::MailOrAchievement>};
const ClaimKind updateReward{"update reward", heldRewards::told<grantUpdateLate, RewardSource::Update>};
const ClaimKind welcomeGifts{"welcome gift", heldRewards::told<grantWelcomeGiftLate, RewardSource::WelcomeGift>};
const std::string updateClaim = updateReward.text();

std::string regionClaim(const std::string& achievename) {
    return regions.text(achievename);
}

http::Form claimForm(Claim kind, const std::string& data, const http::Form::Field& name) {
    return {{"Token", token()}, {"datatype", static_cast<int>(kind)}, {"Info", data}, name};
}

/// An item that cannot be read, or of fewer than one, is left out with a warning: the server has already counted the
/// claim.
void grantWelfare(const std::string& rewarddata) {
    Player& player = DataLoader::player;
    for (const RewardItem& item : Rewards::grantable(rewarddata)) {
        const std::string id = toText(static_cast<int>(item.id));
        if (welfareProps.contains(id)) player.*welfareProps.at(id) += item.count;
        if (id == unlimitedEnergyProp) GetJiInfiniteTime(item.count, player.InfiniteHeartTime);
    }
}

/// The goods of a confirmed daily task, shown at home. `today` is false for a claim of an earlier day, which leaves the
/// record's task of today unmarked.
void grantTask(const RewardConfig& va, int dailytasknum, bool today) {
    DailyTaskCounts::grantClaim(va, dailytasknum, today);
    if (atHome())
        home().dailyPage().SendDailyTaskReword(va, dailytasknum);
    else
        RewardFlight::GetRewardAni(va);
}

void grantSign(int SignDay, const RewardConfig& ward, DateTime signedOn) {
    if (SignDay == 1) TaikingDataCtrl::GuideInfo("首次签到");
    SevenDaySignIn::zheshiyige(SignDay, ward, signedOn);
    TaikingDataCtrl::PlayerDailySign(signedOn.toDateText());
    TaikingDataCtrl::DailySevenSign(SignDay);
}

void grantRegion(const RewardConfig& va, int roomId, int firstTier) {
    if (va.Reward.empty()) return;
    // The pop-up saves the record with the claim in it.
    ++DataLoader::player.Achievement;
    RewardPopup::give(va, RewardSource::MailOrAchievement);
    UploadJieSuoShouCai(roomId, firstTier);
    if (atHome() && CameraMovement::mcamera) home().achievements().CheckStarState();
}

void grantUpdate(const Json& kv) {
    if (const std::string reward = GetString("Data", kv); !reward.empty())
        RewardPopup::give(reward, RewardSource::Update);
}

/// The date of a claim's text, the first word after its kind's.
std::optional<DateTime> claimDate(const std::string& what, const ClaimKind& kind) {
    const std::string tail(kind.tail(what));
    const auto date = DateTime::tryParse(tail.substr(0, tail.find(' ')));
    if (!date) logs::warn("the kept claim \"{}\" names no date", what);
    return date;
}

// The kept answers of these claims name the task or the region that the server confirmed, whose goods the tables give
// as they do for the live claim. The claim's text only dates a task: the sender chose it, so it names no goods.
void grantTaskLate(const std::string& what, const Json& answer) {
    const auto date = claimDate(what, dailyTasks);
    const std::string taskname = GetString("Task", answer);
    if (!date) return;
    if (taskname.empty()) return logs::warn("the kept answer of \"{}\" names no \"Task\"", what);
    for (int task = 0; task < DailyTaskCounts::taskCount; ++task) {
        const DailyTasks* row = DailyTaskCounts::row(task);
        if (!row || row->Info != taskname) continue;
        const RewardConfig* reward = DailyTaskCounts::rewardOf(*row);
        if (reward) grantTask(*reward, task, date->toDateText() == wallclock::now().toDateText());
        return;
    }
    logs::warn("the kept answer of \"{}\" names the task \"{}\", which the table lacks", what, taskname);
}

void grantSignLate(const std::string& what, const Json& answer) {
    const auto date = claimDate(what, sevenDaySigns);
    const int day = GetInt("Day", answer);
    if (!date) return;
    if (day < 1) return logs::warn("the kept answer of \"{}\": \"Day\" is no day of the week", what);
    if (const RewardConfig* ward = SevenDaySignIn::rewardOfDay(day)) grantSign(day, *ward, *date);
}

void grantRegionLate(const std::string& what, const Json& answer) {
    const std::string name = GetString("Region", answer);
    if (name.empty()) return logs::warn("the kept answer of \"{}\" names no \"Region\"", what);
    const int at = DataLoader::MyRegionData.indexIf([&](const RegionConfig& region) { return region.Name == name; });
    if (at < 0)
        return logs::warn("the kept answer of \"{}\" names the region \"{}\", which the table lacks", what, name);
    const RegionConfig& region = DataLoader::MyRegionData[at];
    if (!DataLoader::MyRewardData.hasIndex(region.Reward - 1))
        return logs::warn("region {} names reward row {}, which the reward table lacks", region.Name, region.Reward);
    grantRegion(DataLoader::MyRewardData[region.Reward - 1], region.roomId,
                RoomHarvest::ChengJuShouCaiType(region.roomId));
}

void grantUpdateLate(const std::string& what, const Json& answer) {
    if (GetString("Data", answer).empty()) return logs::warn("the kept answer of \"{}\" names no \"Data\"", what);
    grantUpdate(answer);
}

/// A welcome gift goes under a name of its own, and its answer names the goods and the row that it confirms.
std::string welcomeGiftClaim(int welfareId) {
    return welcomeGifts.text(welfareId);
}

/// Grants a welcome gift and marks its row claimed, saved wherever the player is; at home the goods fly in and the
/// last gift brings the skin.
void grantWelcomeGift(const std::string& rewarddata, int welfareId) {
    grantWelfare(rewarddata);
    List<int>& claimed = DataLoader::player.MengXinFuLi;
    if (welfareId != 0 && !claimed.contains(welfareId)) claimed.add(welfareId);
    NewbieWelfare::CheckMengxinHongdian();
    Rewards::save();
    RewardFlight::GetRewardAni(rewarddata);
    if (atHome()) home().welfare().GetMengXinSkin();
}

void grantWelcomeGiftLate(const std::string&, const Json& answer) {
    const auto row = answer["WelfareId"].integer();
    if (!row || !answer["Welfare"].text())
        return logs::warn("a welcome gift's kept answer names no \"Welfare\" and \"WelfareId\"; nothing is granted");
    grantWelcomeGift(GetString("Welfare", answer), static_cast<int>(*row));
}

}  // namespace

// The gift and its row go with the claim, so that the server's kept answer holds them for an install that takes its
// copy after this one lost the answer; a tap after a lost answer goes under the same name and is answered as before.
void MengxinSaveOnlineData(const std::string& rewarddata, int welfareId) {
    const std::string what = welcomeGiftClaim(welfareId);
    uploadRecord(DataLoader::player,
                 [rewarddata, welfareId, what](const Json& kv) {
                     // Every outcome frees the panel for the next claim.
                     if (atHome()) home().welfare().claimConfirmed();
                     if (GetErrorCode(kv) != eErrorCode::eSuccess) {
                         if (settlesClaim(kv)) closeClaim(what);
                         return;
                     }
                     grantWelcomeGift(rewarddata, welfareId);
                     closeClaim(what);
                 },
                 true, {{"claim", claimName(what)}, {"welfare", rewarddata}, {"welfareid", welfareId}});
}

bool UploadDailyTask(const std::string& data, const std::string& taskname, int dailytasknum, const RewardConfig& va) {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return false;
    // Kept until the goods are saved, and so sent again under the same name when the player taps once more.
    const std::string what = dailyTasks.text(wallclock::now().toDateText(), taskname);
    http::Form form = claimForm(Claim::DailyTask, data, {"taskname", taskname});
    form.add("claim", claimName(what));
    claim(URL_SAVE, form, [va, dailytasknum, what](const Json& kv) {
        inFlight = false;
        if (settlesClaim(kv)) closeClaim(what);
        if (GetErrorCode(kv) == eErrorCode::eUserAlreadyExist) {
            DailyTaskCounts::claimedFlag(DataLoader::player.DailyTasks, dailytasknum) = 1;
            if (atHome()) home().dailyPage().AlreadyGetDailyRewardOpen(dailytasknum);
            return;
        }
        if (succeeded(kv)) grantTask(va, dailytasknum, true);
    });
    return true;
}

bool UploadDailySign(const std::string& day, const std::string& data, int SignDay, const RewardConfig& ward,
                     DateTime signedOn) {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return false;
    const std::string what = sevenDaySigns.text(signedOn.toDateText());
    http::Form form = claimForm(Claim::SignIn, data, {"day", day});
    form.add("claim", claimName(what));
    claim(URL_SAVE, form, [SignDay, ward, signedOn, what](const Json& kv) {
        inFlight = false;
        if (settlesClaim(kv)) closeClaim(what);
        if (succeeded(kv)) grantSign(SignDay, ward, signedOn);
    });
    return true;
}

void UploadAchievement(const std::string& data, const std::string& achievename, const RewardConfig& va, int roomId,
                       int firstTier, std::function<void()> settled) {
    const http::Form form = {{"Token", token()},
                             {"datatype", static_cast<int>(Claim::Achievement)},
                             {"Info", data},
                             {"achievename", achievename},
                             {"claim", claimName(regionClaim(achievename))}};
    claim(URL_SAVE, form, [va, roomId, firstTier, settled, achievename](const Json& kv) {
        settled();
        if (!succeeded(kv)) return;
        closeClaim(regionClaim(achievename));
        grantRegion(va, roomId, firstTier);
    });
}

void GetGengxinReward() {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return;
    // The server pays a version's reward once: one whose answer was lost is asked for again, at the next launch, under
    // the same name, and answered with the same goods.
    const http::Form form = {{"Token", token()}, {"version", contentVersion()}, {"claim", claimName(updateClaim)}};
    claim(URL_GETGENGXINREWARD, form, [](const Json& kv) {
        inFlight = false;
        if (GetErrorCode(kv) == eErrorCode::eSuccess) grantUpdate(kv);
        if (settlesClaim(kv)) closeClaim(updateClaim);
    });
}

}  // namespace Protocal
