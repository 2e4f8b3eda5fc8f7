/*
 * Gives the activity records their behaviour: reading reward strings and dates from replies,
 * ordering sign-in days, finding a stage by number, and resetting the shared statics. The two
 * readers return nothing on bad input and log a warning, so a reply handler can drop the whole
 * reply instead of storing part of it. The resets at the end cover the statics that the header
 * declares.
 */
#include "events/records/ActivityRecords.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"

int DayReward::count(std::string_view propId) const {
    // `indexOf` gives a negative index for an unknown prop, which must be caught before `items_`
    // is read.
    const int at = indexOf(propId);
    return at < 0 ? 0 : items_[at].second;
}

int DayReward::indexOf(std::string_view propId) const {
    return items_.indexIf([&](const auto& item) { return item.first == propId; });
}

std::optional<DayReward> parseDayReward(std::string_view propData, std::string_view where) {
    const auto unreadable = [&](std::string_view item, std::string_view fault) {
        logs::warn("{}: the reward \"{}\" cannot be read: its item \"{}\" {}", where, propData, item, fault);
        return std::nullopt;
    };
    DayReward day;
    // One bad item drops the whole day. "1001_500,1002_2" gives two goods, but "1001_5,1001_3"
    // gives nothing, as does a trailing comma, which leaves an empty last item.
    for (const std::string& item : split(propData, ',')) {
        const List<std::string> fields = split(item, '_');
        const auto count = fields.size() < 2 ? std::nullopt : tryParseInt(fields[1]);
        if (!count) return unreadable(item, "is not a prop id and a count apart by \"_\"");
        // Checked here because `add` accepts repeats, and `count` would then see only the first of
        // them.
        if (day.has(fields[0])) return unreadable(item, "repeats a prop id");
        day.add(fields[0], *count);
    }
    return day;
}

void sortSignRewards(List<SignReward>& days) {
    // Not a stable sort. For days A, B and C with `sort` 2, 2 and 1, C is swapped with A, giving
    // C, B, A. A standard stable sort would give C, A, B and so change which reward falls on which
    // day.
    for (int i = 0; i < days.size(); ++i)
        for (int j = i + 1; j < days.size(); ++j)
            if (days[j].sort < days[i].sort) std::swap(days[i], days[j]);
}

std::string* HeartBeatReward::stage(int n) {
    // The pointers lead into this record, so a caller can fill a stage through them, but must not
    // keep one after the record is gone or replaced.
    const std::array<std::string*, 10> stages = {&Jieduan01, &Jieduan02, &Jieduan03, &Jieduan04, &Jieduan05,
                                                 &Jieduan06, &Jieduan07, &Jieduan08, &Jieduan09, &Jieduan10};
    return n >= 1 && n <= 10 ? stages[n - 1] : nullptr;
}

std::string* JiubaReward::stage(int n) {
    const std::array<std::string*, 5> stages = {&Jieduan01, &Jieduan02, &Jieduan03, &Jieduan04, &Jieduan05};
    return n >= 1 && n <= 5 ? stages[n - 1] : nullptr;
}

bool ActivityPaopaoInfo::rewardDue() const {
    // Each stage is judged by itself: at level 6 with the first reward claimed and the second not,
    // the middle test alone makes it true. The last test can use equality because progress ends at
    // 10.
    return (Level >= 2 && Rewardone == 0) || (Level >= 5 && Rewardtwo == 0) || (Level == 10 && Rewardthree == 0);
}

std::optional<DateTime> replyDate(const Json& kv, std::string_view key, std::string_view reply) {
    const std::string text = kv[key].text().value_or("");
    // A filled optional holding the default date means "none", while an empty optional means the
    // field could not be read. Callers must keep the two apart.
    if (text.empty()) return DateTime();
    if (auto date = DateTime::tryParse(text)) return date;
    logs::warn("{}: \"{}\" is no date: \"{}\"", reply, key, text);
    return std::nullopt;
}

namespace {

// The three resets together name every static of the header. A new one has to be added to a list
// here, or a reset passes it by.
const statics::Reset resetActivityStatics(
    statics::Order::Features,
    statics::restore(ActivityStatics::ActivityList, ActivityStatics::ActWeekCard, ActivityStatics::ActMonthCard,
                     ActivityStatics::_barinfo, ActivityStatics::_Paopaoinfo, ActivityStatics::_Heartbeatinfo,
                     ActivityStatics::_Questioninfo, ActivityStatics::_Heartbeatward, ActivityStatics::_PaopaoReward,
                     ActivityStatics::_Jiubareward, ActivityStatics::_LeiJiReward, ActivityStatics::_huiGuiActivity,
                     ActivityStatics::_Questionreward));
const statics::Reset resetSignIns(statics::Order::Features,
                                  statics::restore(Protocal::fsignin, Protocal::FourteenDic, Protocal::signinList,
                                                   Protocal::SigninDicList, Protocal::JifenType,
                                                   Protocal::Jifenactivityid, Protocal::is_ActivityInfoGet));
const statics::Reset resetRequestedEntries(statics::Order::Features,
                                           statics::restore(Protocal::actjiuba, Protocal::actpaopao,
                                                            Protocal::actheartbeat, Protocal::actquestion,
                                                            Protocal::acttourdog, Protocal::actpintu,
                                                            Protocal::actleiji));

}  // namespace
