// What the server says of its activities: the list, the records of each activity, their day-reward strings and the
// lottery's replies.
#include "core/DataLoader.h"
#include "drive/Home.h"
#include "events/records/ActivityRecords.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Replies.h"
#include "net/activity/ActivityList.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Comeback.h"
#include "net/protocal/Festival.h"
#include "net/protocal/Lottery.h"
#include "net/protocal/Paopao.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Questionnaire.h"
#include "net/protocal/SignIns.h"
#include "net/protocal/TourDog.h"
#include "platform/DataBaseLoad.h"
#include "store/rewards/Rewards.h"

namespace {

enum Type { barType = 1, bubblesType = 2, tourDogType = 6, festivalType = 7, signInType = 10, lotteryType = 19 };

/// The listed entry of that type; once a fuzzed list has lost it, one that is running.
ActivityObj listed(int type) {
    const int at =
        DataBaseLoad::ActivityList.indexIf([type](const ActivityObj& act) { return act.ActivityType == type; });
    if (at >= 0) return DataBaseLoad::ActivityList[at];
    const DateTime now = DateTime::parse("2027-01-04 09:00:00");
    return {.ActivityType = type,
            .Effective_start_time = now.addDays(-1),
            .Effective_end_time = now.addDays(1),
            .Start_time = now.addDays(-1),
            .End_time = now.addDays(1),
            .is_begin = true,
            .id = type};
}

const FuzzedRequests listRequests = {{"list", Protocal::GetActivity}};

const FuzzedRequests recordRequests = {
    {"bar", [] { Protocal::GetActivitybar(listed(barType)); }},
    {"bar stages", [] { Protocal::GetAllActivityBarReward(listed(barType).id); }},
    {"bar claim", [] { Protocal::GetActivityBarReward(1); }},
    {"bubbles", [] { Protocal::GetActivitypaopao(listed(bubblesType)); }},
    {"bubble stages", [] { Protocal::GetAllActivityPaopaoReward(listed(bubblesType).id); }},
    {"bubble claim", [] { Protocal::GetActivityPaopaoReward(1, 1); }},
    {"festival", [] { Protocal::GetActivityheartbeat(listed(festivalType)); }},
    {"festival plates", [] { Protocal::GetAllActivityheartbeatReward(listed(festivalType).id); }},
    {"festival claim", [] { Protocal::GetActivityheartbeatReward(3); }},
    {"sign-in", [] { Protocal::GetActivitySignin(listed(signInType)); }},
    {"sign-in days", [] { Protocal::GetAllActivityLeiJiReward(listed(signInType).id); }},
    {"sign", [] { Protocal::ActivitySignin(listed(signInType)); }},
    {"fourteen-day sign", [] { Protocal::GetActivitySign(); }},
    {"news", Protocal::GetActivityNewData},
    {"comeback", Protocal::GetActivityReturn},
    {"comeback day", [] { Protocal::UploadReturnSign(1, 1, [] {}); }},
    {"tour dog", [] { Protocal::GetActivityTourDog(listed(tourDogType)); }},
    {"tour dog back", [] { Protocal::SendActivityTourDogGetReward(); }},
};

const FuzzedRequests lotteryRequests = {
    {"chances", [] { Protocal::GetActivityChouJiang(listed(lotteryType).id); }},
    {"prizes", [] { Protocal::GetActivityChouJiangInfo(listed(lotteryType).id); }},
    {"spin", [] { Protocal::ClickActivityChouJiang(listed(lotteryType).id); }},
    {"shared", [] { Protocal::WeiXinActivityChouJiang(listed(lotteryType).id); }},
    {"won", [] { Protocal::PassLevelActivityChouJiang(listed(lotteryType).id); }},
    {"history", [] { Protocal::GetActivityChouJiangData(listed(lotteryType).id); }},
};

/// Claims that the stand-in refuses until something is due, answered as when it is.
const char* const recordsWithGoods[] = {
    R"(bar claim
{"Error":0,"Reward":"1"})",
    R"(festival claim
{"Error":0,"Data":"1001_300,1008_2"})",
    R"(sign
{"Error":0,"Data":"1001_100"})",
    R"(tour dog back
{"Error":0,"Prop":"1002_1,1018_30"})",
};

List<std::string> listSeeds() {
    return fuzzedReplies::recorded(listRequests);
}

List<std::string> recordSeeds() {
    List<std::string> seeds = fuzzedReplies::recorded(recordRequests, {Protocal::GetActivity});
    for (const char* reply : recordsWithGoods) seeds.add(reply);
    return seeds;
}

List<std::string> lotterySeeds() {
    return fuzzedReplies::recorded(lotteryRequests, {Protocal::GetActivity});
}

// A day-reward string is what a sign-in's day, a stage or a prize carries: it is read, shown and granted.

List<std::string> rewardSeeds() {
    return {"1001_500,1002_2", "", "1008_5,1018_30,1011_60", "1001_1,1001_2,1021_1", "9001_300"};
}

void readDayReward(const std::string& input) {
    if (const auto day = parseDayReward(input, "fuzzed"))
        for (const auto& [id, count] : day->items())
            if (day->count(id) != count) throw std::logic_error("a day-reward string gives one prop two counts");
    Rewards::items(input);
    if (DataLoader::MyData.empty()) GameTables::loadPackagedTables();
    DataLoader::player = Player();
    // Unlimited energy asks the server for its end. Silenced, the request fails unsent: a sent one is watched by a
    // countdown that only frames would run down.
    Protocal::QDSX = true;
    Rewards::GrantServerProps(input);
}

const FuzzTarget activities("activities", listSeeds,
                            [](const std::string& input) { fuzzedReplies::take(listRequests, input); });
const FuzzTarget records("records", recordSeeds,
                         [](const std::string& input) { fuzzedReplies::take(recordRequests, input); });
const FuzzTarget dayRewards("rewards", rewardSeeds, readDayReward);
const FuzzTarget lottery("lottery", lotterySeeds,
                         [](const std::string& input) { fuzzedReplies::take(lotteryRequests, input); });

}  // namespace
