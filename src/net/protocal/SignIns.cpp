#include "net/protocal/SignIns.h"

#include <memory>

#include "core/DataLoader.h"
#include "daily/signin/DayRewardGrant.h"
#include "daily/signin/SignInPages.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"

namespace Protocal {
namespace {

constexpr int stateDatatype = 17, rewardsDatatype = 10;
/// The fourteen-day sign-in's id in the requests, and its days.
constexpr int welcomeId = 3;
/// A state of more signs than this is no longer offered.
constexpr int welcomeMostSigns = 8;

/// A sign whose answer was lost, to a kill or an outage, keeps its name and is sent again under it once the sign-in's
/// state is known: the server answers it as before, and its day is paid once.
void grantCumulativeLate(const std::string&, const Json& answer);
void grantWelcomeLate(const std::string&, const Json& answer);
const ClaimKind cumulativeSigns{"sign-in", heldRewards::told<grantCumulativeLate, RewardSource::Signs>};
const ClaimKind welcomeSigns{"welcome sign", heldRewards::told<grantWelcomeLate, RewardSource::Signs>};
const std::string welcomeClaim = welcomeSigns.text();
std::string signClaim(int id) {
    return cumulativeSigns.text(id);
}

/// Whether the day's goods are saved and so the claim is done: a definite refusal ends it too.
bool endsClaim(const Json& kv) {
    return settlesClaim(kv);
}

/// An id that a reply sends as text.
std::optional<int> textId(const Json& kv, std::string_view key, std::string_view reply) {
    const auto id = tryParseInt(GetString(key, kv));
    if (!id) logs::warn("{}: \"{}\" is no id: \"{}\"", reply, key, GetString(key, kv));
    return id;
}

void OnGetActivitySignin(const Json& kv) {
    if (GetErrorCode(kv) != eErrorCode::eSuccess) return;
    const auto id = textId(kv, "ActivityId", "the sign-in's state");
    const Json& first = kv["Data"][0];
    if (!id || !first.isObject()) return;
    const auto last = replyDate(first, "lastsigntime", "the sign-in's state");
    if (!last) return;
    SignInActivity record;
    record.ActivityId = *id;
    record.SigningDay = GetInt("sign", first);
    record.Type = Activity::type::type02;
    record.LastSigntime = *last;
    GetAllActivityLeiJiReward(*id);
    // The first record of a run stays: signs since then have advanced it already.
    if (signinList.indexIf([&](const SignInActivity& known) { return known.ActivityId == *id; }) < 0)
        signinList.add(record);
}

}  // namespace

void OnGetAllActivityLeiJiReward(const Json& kv) {
    if (!succeeded(kv)) return;
    DataBaseLoad::_LeiJiReward = List<SignReward>();
    const auto id = textId(kv, "activityid", "the sign-in's rewards");
    if (!id) return;
    if (!kv["Data"].isArray()) return logs::warn("the sign-in's rewards: \"Data\" is no list");
    const auto& data = kv["Data"].items();
    // A day that is no record would read as day 0 without goods, and take a place in the list that is not its own.
    if (const int odd = data.indexIf([](const Json& day) { return !day.isObject(); }); odd >= 0)
        return logs::warn("the sign-in's rewards: day {} of \"Data\" is no object", odd + 1);
    for (const Json& day : data) DataBaseLoad::_LeiJiReward->add({GetInt("sort", day), GetString("prop_data", day)});
    sortSignRewards(*DataBaseLoad::_LeiJiReward);
    for (SignInActivity& record : signinList)
        if (record.ActivityId == *id) record.days = static_cast<int>(data.size());
    SigninDicList.removeIf([&](const SignInActivityRewart& known) { return known.ActivityId == *id; });

    // A day that cannot be read leaves the activity without day rewards, and so without a page.
    const std::string where = fmt::format("day rewards of sign-in {}", *id);
    SignInActivityRewart days{*id, {}};
    for (const Json& day : data) {
        auto goods = parseDayReward(GetString("prop_data", day), where);
        if (!goods) return;
        days.dic.add(std::move(*goods));
    }
    SigninDicList.add(std::move(days));
    const int listed = DataBaseLoad::ActivityList.indexIf([&](const ActivityObj& act) { return act.id == *id; });
    if (listed >= 0 && isClaimOpen(signClaim(*id))) ActivitySignin(DataBaseLoad::ActivityList[listed]);
    if (listed >= 0 && CameraMovement::mcamera) SignInPages::SignInActivity(DataBaseLoad::ActivityList[listed]);
}

namespace {

/// Grants a signed day's goods, and shows them at home.
void grantSigned(const DayReward& goods, const std::string& propData, SignInKind kind) {
    grantDayReward(goods, kind);
    if (CameraMovement::mcamera) SignInPages::afterGrant(kind);
    RewardFlight::GetRewardAni(propData);
}

/// The goods of a cumulative sign's answer: those it names, or, from a server that names none, those that the listed
/// days give its day. Empty, with a warning, for none.
std::string cumulativeGoods(const Json& kv) {
    if (std::string named = GetString("Data", kv); !named.empty()) return named;
    const int day = GetInt("Sign", kv);
    const auto& days = DataBaseLoad::_LeiJiReward;
    if (!days || !days->hasIndex(day - 1)) {
        logs::warn("the sign-in names day {}, which has no reward", day);
        return "";
    }
    return (*days)[day - 1].propdata;
}

// A kept answer names its goods: those of the day signed, granted as the sign's own answer grants them.
void grantCumulativeLate(const std::string&, const Json& answer) {
    const std::string propData = cumulativeGoods(answer);
    if (propData.empty()) return;
    if (const auto goods = parseDayReward(propData, "the kept sign's \"Data\""))
        grantSigned(*goods, propData, SignInKind::Cumulative);
}

void grantWelcomeLate(const std::string&, const Json& answer) {
    const std::string propData = GetString("Data", answer);
    if (propData.empty()) return logs::warn("the kept fourteen-day sign's \"Data\" names no goods");
    if (const auto goods = parseDayReward(propData, "the kept fourteen-day sign's \"Data\""))
        grantSigned(*goods, propData, SignInKind::FourteenDay);
}

void OnGetFourteenRewards(const Json& kv) {
    if (!succeeded(kv) || !kv["Data"].isArray() || GetInt("activity_id", kv["Data"][0]) != welcomeId) return;
    List<DayReward> days;
    for (const Json& day : kv["Data"].items()) {
        auto goods = parseDayReward(GetString("prop_data", day), "the fourteen-day sign-in's rewards");
        if (!goods) return;
        days.add(std::move(*goods));
    }
    fsignin.BeiZhu = DataBaseLoad::GetStr("content");
    fsignin.days = days.size();
    FourteenDic = std::move(days);
}

}  // namespace

void GetActivitySignin(const ActivityObj& act) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", stateDatatype}, {"ActivityId", act.id}}, OnGetActivitySignin);
}

void GetAllActivityLeiJiReward(int id) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", rewardsDatatype}, {"activityid", id}},
            OnGetAllActivityLeiJiReward);
}

bool ActivitySignin(const ActivityObj& act) {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return false;
    const std::string what = signClaim(act.id);
    claim(URL_SIGNIN, {{"Token", token()}, {"Activiid", act.id}, {"claim", claimName(what)}}, [what](const Json& kv) {
        inFlight = false;
        if (GetErrorCode(kv) != eErrorCode::eSuccess) {
            if (endsClaim(kv)) closeClaim(what);
            return;
        }
        const std::string propData = cumulativeGoods(kv);
        if (propData.empty()) return;
        const auto goods = parseDayReward(propData, "the signed day");
        if (!goods) return;
        TaikingDataCtrl::PlayerNewDailySign(dt.toDateText());
        TaikingDataCtrl::DailyNewSign(GetInt("Sign", kv));
        closeClaim(what);
        grantSigned(*goods, propData, SignInKind::Cumulative);
    });
    return true;
}

void OnFourteenDayNews(const Json& first) {
    const auto last = replyDate(first, "lastsigntime", "the fourteen-day sign-in");
    const auto ends = replyDate(first, "signendtime", "the fourteen-day sign-in");
    const int signs = GetInt("sign", first);
    if (!last || !ends || signs > welcomeMostSigns || wallclock::now() >= *ends) return;
    fsignin.name = DataBaseLoad::GetStr("name");
    fsignin.id = welcomeId;
    fsignin.Type = Activity::type::type02;
    fsignin.SigningDay = signs;
    fsignin.LastSigntime = *last;
    List<std::shared_ptr<Activity>>& tabs = DataLoader::AllActivity;
    if (tabs.indexIf([](const auto& tab) { return tab->name == fsignin.name; }) < 0)
        tabs.add(std::shared_ptr<Activity>(std::shared_ptr<Activity>(), &fsignin));
    request(URL_LOAD, {{"Token", token()}, {"datatype", rewardsDatatype}, {"activityid", welcomeId}},
            OnGetFourteenRewards);
    if (isClaimOpen(welcomeClaim)) GetActivitySign();
}

bool GetActivitySign() {
    static bool inFlight = false;
    static const statics::Reset freed(statics::Order::Features, [] { inFlight = false; });
    if (std::exchange(inFlight, true)) return false;
    claim(URL_SIGN, {{"Token", token()}, {"claim", claimName(welcomeClaim)}}, [](const Json& kv) {
        inFlight = false;
        if (!succeeded(kv)) {
            if (endsClaim(kv)) closeClaim(welcomeClaim);
            return;
        }
        const std::string propData = GetString("Data", kv);
        // Every day has goods: an answer without them is garbled, and the claim waits for a sound one.
        if (propData.empty()) return logs::warn("the fourteen-day sign's answer names no goods");
        const auto goods = parseDayReward(propData, "the fourteen-day sign");
        if (!goods) return;
        TaikingDataCtrl::PlayerNewDailySign(dt.toDateText());
        TaikingDataCtrl::DailyNewSign(GetInt("Day", kv));
        closeClaim(welcomeClaim);
        grantSigned(*goods, propData, SignInKind::FourteenDay);
    });
    return true;
}

}  // namespace Protocal
