#include "net/protocal/Claims.h"

#include <map>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "daily/achievements/AchievementsPanel.h"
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
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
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

std::string regionClaim(const std::string& achievename) {
    return "achievement " + achievename;
}

http::Form claimForm(Claim kind, const std::string& data, const http::Form::Field& name) {
    return {{"Token", token()}, {"datatype", static_cast<int>(kind)}, {"Info", data}, name};
}

/// An item that cannot be read is left out with a warning: the server has already counted the claim.
void grantWelfare(const std::string& rewarddata) {
    Player& player = DataLoader::player;
    for (const RewardItem& item : Rewards::items(rewarddata)) {
        const std::string id = toText(static_cast<int>(item.id));
        if (welfareProps.contains(id)) player.*welfareProps.at(id) += item.count;
        if (id == unlimitedEnergyProp) GetJiInfiniteTime(item.count, player.InfiniteHeartTime);
    }
}

}  // namespace

// Not a claim of its own but the tail of one already granted, so it is sent even while the disk is full: held back,
// the minutes would be gone. The server keeps the end it answered and lengthens from it, so an answer that could not
// be saved is named again by the next.
void GetJiInfiniteTime(int time, DateTime InfiniteTime) {
    const http::Form form = {{"Token", token()}, {"time", time}, {"date", toText(InfiniteTime.unixMilliseconds())}};
    request(URL_GETINFINITETIMEBYWORLD, form, [](const Json& kv) {
        if (GetErrorCode(kv) != eErrorCode::eSuccess) return;
        DateTime& end = DataLoader::player.InfiniteHeartTime;
        const auto named = DataBaseLoad::getTime(GetString("Time", kv));
        if (!named) return logs::warn("the end of the unlimited energy \"{}\" cannot be read", GetString("Time", kv));
        // The server adds overlapping grants up, but their replies may come in any order.
        end = std::max(end, *named);
        PlayerUtils::playerSave(DataLoader::player);
    });
}

void MengxinSaveOnlineData(const std::string& rewarddata, int welfareId) {
    uploadRecord(
        DataLoader::player,
        [rewarddata, welfareId](const Json& kv) {
            // Every outcome frees the panel for the next claim.
            if (atHome()) home().welfare().claimConfirmed();
            if (GetErrorCode(kv) != eErrorCode::eSuccess) return;
            grantWelfare(rewarddata);
            List<int>& claimed = DataLoader::player.MengXinFuLi;
            if (welfareId != 0 && !claimed.contains(welfareId)) claimed.add(welfareId);
            NewbieWelfare::CheckMengxinHongdian();
            Rewards::save();
            if (!atHome()) return;
            RewardFlight::GetRewardAni(rewarddata);
            home().welfare().GetMengXinSkin();
        },
        true);
}

bool UploadDailyTask(const std::string& data, const std::string& taskname, int dailytasknum, const RewardConfig& va) {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return false;
    // Kept until the goods are saved, and so sent again under the same name when the player taps once more.
    const std::string what = fmt::format("daily task {} {}", wallclock::now().toDateText(), taskname);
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
        if (!succeeded(kv)) return;
        DailyTaskCounts::grantClaim(va, dailytasknum);
        if (atHome()) home().dailyPage().SendDailyTaskReword(va, dailytasknum);
    });
    return true;
}

bool UploadDailySign(const std::string& day, const std::string& data, int SignDay, const RewardConfig& ward,
                     DateTime signedOn) {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return false;
    const std::string what = fmt::format("seven-day sign {}", signedOn.toDateText());
    http::Form form = claimForm(Claim::SignIn, data, {"day", day});
    form.add("claim", claimName(what));
    claim(URL_SAVE, form, [SignDay, ward, signedOn, what](const Json& kv) {
        inFlight = false;
        if (settlesClaim(kv)) closeClaim(what);
        if (!succeeded(kv)) return;
        if (SignDay == 1) TaikingDataCtrl::GuideInfo("首次签到");
        SevenDaySignIn::zheshiyige(SignDay, ward, signedOn);
        TaikingDataCtrl::PlayerDailySign(signedOn.toDateText());
        TaikingDataCtrl::DailySevenSign(SignDay);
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
        if (va.Reward.empty()) return;
        // The pop-up saves the record with the claim in it.
        ++DataLoader::player.Achievement;
        RewardPopup::give(va, RewardSource::MailOrAchievement);
        UploadJieSuoShouCai(roomId, firstTier);
        if (atHome() && CameraMovement::mcamera) home().achievements().CheckStarState();
    });
}

void GetGengxinReward() {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return;
    // The server pays a version's reward once: one whose answer was lost is asked for again, at the next launch, under
    // the same name, and answered with the same goods.
    static const std::string what = "update reward";
    const http::Form form = {{"Token", token()}, {"version", contentVersion()}, {"claim", claimName(what)}};
    claim(URL_GETGENGXINREWARD, form, [](const Json& kv) {
        inFlight = false;
        const std::string reward = GetString("Data", kv);
        if (GetErrorCode(kv) == eErrorCode::eSuccess && !reward.empty())
            RewardPopup::give(reward, RewardSource::Update);
        if (settlesClaim(kv)) closeClaim(what);
    });
}

}  // namespace Protocal
