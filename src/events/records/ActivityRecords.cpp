#include "events/records/ActivityRecords.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"

int DayReward::count(std::string_view propId) const {
    const int at = items_.indexIf([&](const auto& item) { return item.first == propId; });
    return at < 0 ? 0 : items_[at].second;
}

void DayReward::add(const std::string& propId, int count) {
    const int at = items_.indexIf([&](const auto& item) { return item.first == propId; });
    if (at < 0) return items_.add({propId, count});
    // A sum beyond an int stops at its end rather than wrap around to the opposite sign.
    const long long sum = static_cast<long long>(items_[at].second) + count;
    items_[at].second =
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

DayReward parseDayReward(std::string_view propData, std::string_view where) {
    DayReward day;
    if (propData.empty()) return day;
    for (const std::string& item : split(propData, ',')) {
        const auto separator = item.find('_');
        const auto count = separator == std::string::npos ? std::nullopt : tryParseInt(item.substr(separator + 1));
        if (!count) {
            logs::warn("{}: the reward item \"{}\" is not a prop id and a count apart by \"_\"; it is left out", where,
                       item);
            continue;
        }
        day.add(item.substr(0, separator), *count);
    }
    return day;
}

void sortSignRewards(List<SignReward>& days) {
    for (int i = 0; i < days.size(); ++i)
        for (int j = i + 1; j < days.size(); ++j)
            if (days[j].sort < days[i].sort) std::swap(days[i], days[j]);
}

std::string* HeartBeatReward::stage(int n) {
    const std::array<std::string*, 10> stages = {&Jieduan01, &Jieduan02, &Jieduan03, &Jieduan04, &Jieduan05,
                                                 &Jieduan06, &Jieduan07, &Jieduan08, &Jieduan09, &Jieduan10};
    return n >= 1 && n <= 10 ? stages[n - 1] : nullptr;
}

std::string* JiubaReward::stage(int n) {
    const std::array<std::string*, 5> stages = {&Jieduan01, &Jieduan02, &Jieduan03, &Jieduan04, &Jieduan05};
    return n >= 1 && n <= 5 ? stages[n - 1] : nullptr;
}

bool ActivityPaopaoInfo::rewardDue() const {
    return (Level >= 2 && Rewardone == 0) || (Level >= 5 && Rewardtwo == 0) || (Level == 10 && Rewardthree == 0);
}

std::optional<DateTime> replyDate(const Json& kv, std::string_view key, std::string_view reply) {
    const std::string text = kv[key].text().value_or("");
    if (text.empty()) return DateTime();
    if (auto date = DateTime::tryParse(text)) return date;
    logs::warn("{}: \"{}\" is no date: \"{}\"", reply, key, text);
    return std::nullopt;
}

namespace {

const statics::Reset resetActivityStatics(
    statics::Order::Features,
    statics::restore(ActivityStatics::ActivityList, ActivityStatics::ActWeekCard, ActivityStatics::ActMonthCard,
                     ActivityStatics::_barinfo, ActivityStatics::_Paopaoinfo, ActivityStatics::_Heartbeatinfo,
                     ActivityStatics::_Questioninfo, ActivityStatics::_Heartbeatward, ActivityStatics::_PaopaoReward,
                     ActivityStatics::_Jiubareward, ActivityStatics::_LeiJiReward, ActivityStatics::_huiGuiActivity,
                     ActivityStatics::_Questionreward));
const statics::Reset resetSignIns(statics::Order::Features,
                                  statics::restore(Protocal::fsignin, Protocal::JifenType, Protocal::Jifenactivityid));

}  // namespace
