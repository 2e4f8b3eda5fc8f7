/*
 * Keeps the points activity's record in step with the server. The amounts come first and build a
 * new record, which is stored before its state is asked for, since replies without a record are
 * dropped. Later claims and mission reports go through one signed request per datatype, and the
 * datatype echoed in the reply picks the handler. Handlers write to the record first and touch the
 * cash store's panels only when the home scene is there.
 */
#include "net/protocal/PointsMall.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/OpenUrl.h"
#include "social/cash/CashRecords.h"
#include "social/cash/CashStore.h"
#include "social/cash/RedPacket.h"

namespace Protocal {
namespace {

constexpr int amountsDatatype = 10;
constexpr int signInDays = 7;

/// The datatypes whose requests are in flight.
std::set<std::string> inFlight;

// Null until the amounts have arrived. The record belongs to `DataBaseLoad` and is replaced by
// each new amounts reply, so use the pointer within one handler and don't keep it.
XianJinaActivity* activity() {
    return DataBaseLoad::_xianJinaActivity.get();
}

void readSignIn(const Json& kv, XianJinaSign& sign) {
    sign.state = GetInt("sign_first", kv);
    sign.GGstate = GetInt("sign_r1", kv);
    sign.days = GetInt("sign_days", kv);
}

/// Mission k's three keys: "d3", "r3" and "r31" for the third.
void readMission(const Json& kv, XianJinaActivity& record, int k) {
    const std::string n = toText(k);
    XianJinaMission& mission = record.mission(k);
    mission.missionState = GetInt("d" + n, kv);
    mission.isGet = GetInt("r" + n, kv);
    mission.isGGGet = GetInt("r" + n + "1", kv);
}

// The full state, sent for "0" and "s". The other replies refresh only the score and the part they
// concern, so their handlers don't call this.
void readState(const Json& kv, XianJinaActivity& record) {
    readSignIn(kv, record.signInfo);
    for (int k = 1; k <= XianJinaActivity::missionCount; ++k) readMission(kv, record, k);
    record.allZuanNum = GetInt("score", kv);
    record.isNew = GetInt("is_new", kv);
}

/// The mission of a datatype such as "d3", "r3" or "r31" (with `prefix` "d" or "r" and `suffix` "" or "1").
int missionOf(const std::string& datatype, char prefix, std::string_view suffix) {
    // The exact length tells a single claim from its double: "r31" has three characters, so it
    // fails with an empty `suffix` and gives mission 3 with "1". 0 means no match, which lets the
    // caller try the next form.
    if (datatype.size() != 2 + suffix.size() || datatype[0] != prefix || !datatype.ends_with(suffix)) return 0;
    const int k = datatype[1] - '0';
    return k >= 1 && k <= XianJinaActivity::missionCount ? k : 0;
}

// Handles "0". Only a record that the server calls new brings a reward, whose amount goes to the
// preferences for the red packet as well as into the record.
void onState(const Json& kv, XianJinaActivity& record) {
    readState(kv, record);
    if (record.isNew == 1) {
        record.hongBao = rewardAmount(GetString("reward", kv), "reward");
        prefs::setInt(RedPacket::waitingKey, 1);
        prefs::setInt(RedPacket::pointsKey, record.hongBao);
    }
    // Set before the icon is shown and in any scene, so a reply that lands away from home still
    // counts for the home HUD later.
    Is_jifen = true;
    if (CashStore::atHome()) CashStore::showPointsIcon();
}

// The new state is kept in any scene, but the reward's amount is read only at home, just before
// the panel that shows it. With a `state` other than 1 the store opens without a reward panel.
void onSignIn(const Json& kv, XianJinaActivity& record) {
    readState(kv, record);
    if (!CashStore::atHome()) return;
    CashStore& store = CashStore::live();
    store.ShowXianJinStore();
    if (record.signInfo.state != 1) return;
    record.signInfo.zuanNum = rewardAmount(GetString("reward", kv), "reward");
    store.OpenXianJinFinishPanel(CashStore::signInReward, record.signInfo.zuanNum);
}

void onSignInDoubled(const Json& kv, XianJinaActivity& record) {
    record.allZuanNum = GetInt("score", kv);
    readSignIn(kv, record.signInfo);
    record.signInfo.zuanNum = rewardAmount(GetString("reward", kv), "reward");
    if (CashStore::atHome())
        CashStore::live().OpenXianJinFinishPanel(CashStore::signInDoubled, record.signInfo.zuanNum);
}

// Serves both claims of mission `k`; `kind` tells the single from the double and also picks the
// panel. The mission's flags and the score are updated even when no panel can be shown.
void onMission(const Json& kv, XianJinaActivity& record, int k, int kind) {
    record.allZuanNum = GetInt("score", kv);
    readMission(kv, record, k);
    XianJinaMission& mission = record.mission(k);
    // The fourth mission's single claim shows its own amount, whatever the reply says it paid.
    if (kind != CashStore::missionReward || k != 4) mission.zuanNum = rewardAmount(GetString("reward", kv), "reward");
    if (CashStore::atHome()) CashStore::live().OpenXianJinFinishPanel(kind, mission.zuanNum);
}

// A mission reported as done pays nothing yet, so no amount is read; only missions 3 and 5 redraw
// the mission list.
void onProgress(const Json& kv, XianJinaActivity& record, int k) {
    record.allZuanNum = GetInt("score", kv);
    readMission(kv, record, k);
    if ((k == 3 || k == 5) && CashStore::atHome()) CashStore::live().ShowXianJinRenWu();
}

}  // namespace

// Takes the second field of the "_"-separated item, so "9001_300" gives 300, while "9001" or
// "9001_x" gives 0 and a warning. Further fields are ignored.
int rewardAmount(const std::string& item, std::string_view field) {
    const List<std::string> fields = split(item, '_');
    const std::optional<int> amount = fields.size() >= 2 ? tryParseInt(fields[1]) : std::nullopt;
    if (!amount) logs::warn("the points activity's \"{}\" holds no amount: \"{}\"", field, item);
    return amount.value_or(0);
}

void GetActivityJifenInfo(int id) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", amountsDatatype}, {"activityid", id}}, OnGetActivityJifenInfo);
}

// Fills a fresh record and swaps it in only at the end, so a failed reply or one without a list
// leaves the old record standing.
void OnGetActivityJifenInfo(const Json& kv) {
    if (!succeeded(kv)) return;
    const Json& entries = kv["Data"];
    if (!entries.isArray()) return logs::warn("the points activity's amounts have no list \"Data\"");
    auto record = std::make_shared<XianJinaActivity>();
    std::set<int> named;
    for (const Json& entry : entries.items()) {
        const std::string name = GetString("name", entry);
        const auto number = [&](std::string_view prefix, int last) -> std::optional<int> {
            if (!name.starts_with(prefix)) return std::nullopt;
            const std::optional<int> n = tryParseInt(std::string_view(name).substr(prefix.size()));
            // Comparing the number's text with the rest of the name accepts only its plain
            // spelling: "job3" gives 3, but "job03" gives none. The range check also keeps the
            // `at` index below valid, as "sign7" goes to index 6.
            return n && *n >= 1 && *n <= last && toText(*n) == name.substr(prefix.size()) ? n : std::nullopt;
        };
        if (const auto day = number("sign", signInDays))
            record->signInfo.SignJiangLi.at(*day - 1) = rewardAmount(GetString("prop_data", entry), name);
        else if (const auto k = number("job", XianJinaActivity::missionCount)) {
            record->mission(*k).zuanNum = rewardAmount(GetString("prop_data", entry), name);
            named.insert(*k);
        }
    }
    // A mission left unnamed keeps the record's default amount, and the warning makes the gap
    // visible. Sign-in days are not checked this way.
    for (int k = 1; k <= XianJinaActivity::missionCount; ++k)
        if (!named.contains(k)) logs::warn("the points activity's amounts name no \"job{}\"; it pays 0", k);
    DataBaseLoad::_xianJinaActivity = record;
    // Must follow the swap: the state's reply is written into the stored record.
    ActivityJifen(Jifenactivityid, "0");
}

void ActivityJifen(int activiid, const std::string& datatype) {
    // A second request of the same datatype is dropped silently while the first is out; different
    // datatypes can run side by side.
    if (!inFlight.insert(datatype).second) return;
    const http::Form form = {{"token", token()},
                             {"activiid", activiid},
                             {"datatype", datatype},
                             {"timeStamp", toText(ConvertDateTimeToLong(wallclock::now()))}};
    HttpAPI::PostBySign(
        URL_JIFENSHOP, form,
        [datatype](const Json& kv) {
            // Freed before the reply is handled and whatever it holds, so a malformed reply can't
            // block the datatype and a handler may ask again at once. The lambdas hold their own
            // copy of `datatype`, because the caller's string may be gone by then.
            inFlight.erase(datatype);
            if (kv.isObject()) OnActivityJifen(kv);
        },
        [datatype] { inFlight.erase(datatype); });
}

void reportJifenMission(int mission) {
    if (Jifenactivityid != 0) ActivityJifen(Jifenactivityid, "d" + toText(mission));
}

// A refused reply, or one that comes before any record exists, changes nothing. An unknown
// datatype falls through all the cases and is ignored too.
void OnActivityJifen(const Json& kv) {
    XianJinaActivity* record = activity();
    if (!record || GetErrorCode(kv) != eErrorCode::eSuccess) return;
    const std::string datatype = GetString("datatype", kv);
    if (datatype == "0") return onState(kv, *record);
    if (datatype == "s") return onSignIn(kv, *record);
    if (datatype == "s1") return onSignInDoubled(kv, *record);
    // `missionOf` gives 0 for no match, which ends each test; missions count from 1, so a real one
    // always passes.
    if (const int k = missionOf(datatype, 'd', "")) return onProgress(kv, *record, k);
    if (const int k = missionOf(datatype, 'r', "")) return onMission(kv, *record, k, CashStore::missionReward);
    if (const int k = missionOf(datatype, 'r', "1")) return onMission(kv, *record, k, CashStore::missionDoubled);
}

void GetLinkCode() {
    request(URL_JIFENLINK, {{"token", token()}, {"activityid", Jifenactivityid}}, OnGetLinkCode);
}

// The reply's own activity id wins; if it isn't a number, the current activity's id is used and a
// warning logged, so the page still opens.
void OnGetLinkCode(const Json& kv) {
    if (GetErrorCode(kv) != eErrorCode::eSuccess) return;
    const std::string id = GetString("Activityid", kv);
    const std::optional<int> activityid = tryParseInt(id);
    if (!activityid)
        logs::warn("the event page's key names no activity id (\"{}\"); it opens for {}", id, Jifenactivityid);
    OpenUrl::Openweb(GetString("Key", kv), activityid.value_or(Jifenactivityid));
}

}  // namespace Protocal

namespace {

const statics::Reset resetPointsMall(statics::Order::Features, statics::restore(Protocal::Is_jifen));

}  // namespace

namespace {

// A datatype left in the set would make `ActivityJifen` drop every later request of that kind, so
// the set is restored along with the rest.
const statics::Reset resetPointsMallState(statics::Order::Features, statics::restore(Protocal::inFlight));

}  // namespace
