// The kept answers whose goods do not stand in the answer itself, or not only there: each kind's late grant finds them
// as its live claim does, and grants nothing for what it cannot read.
#include "daily/DailyRun.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/http/Json.h"
#include "engine/time/DateTime.h"
#include "net/protocal/LateGrants.h"

namespace {

struct KeptAnswer {
    const char* name;
    /// The claim's text; "{today}" stands for the date of the game's clock.
    std::string what;
    const char* answer;
    int Player::* goods;
    /// How many more of them the grant gives; 0 for an answer that is not read.
    int more;
};

std::string today() {
    return wallclock::now().toDateText();
}

std::string withToday(std::string what) {
    if (const std::size_t at = what.find("{today}"); at != std::string::npos) what.replace(at, 7, today());
    return what;
}

class LateGrantKinds : public testing::TestWithParam<KeptAnswer> {};

const KeptAnswer answers[] = {
    // The task and the region are named by the answer, whatever the claim's text says, and their goods by the tables.
    {"DailyTask", "daily task {today} 成功通关2次", R"({"Error": 0, "Task": "成功通关2次"})", &Player::soap, 60},
    {"DailyTaskOfAnotherDay", "daily task 2020-01-01 成功通关2次", R"({"Error": 0, "Task": "成功通关2次"})",
     &Player::soap, 60},
    {"TextOfARicherTask", "daily task {today} 成功通关2次", R"({"Error": 0, "Task": "每日登录"})", &Player::soap, 30},
    {"TaskOfAnotherKindsAnswer", "daily task {today} 成功通关2次", R"({"Error": 0, "Data": "1001_9"})", &Player::soap,
     0},
    {"UnknownTask", "daily task {today} 无此任务", R"({"Error": 0, "Task": "无此任务"})", &Player::soap, 0},
    {"TaskWithoutDate", "daily task 成功通关2次", R"({"Error": 0, "Task": "成功通关2次"})", &Player::soap, 0},
    {"Achievement", "achievement 客厅", R"({"Error": 0, "Region": "客厅"})", &Player::Achievement, 1},
    {"TextOfARicherRegion", "achievement 浴室", R"({"Error": 0, "Region": "客厅"})", &Player::soap, 300},
    {"RegionOfAnotherKindsAnswer", "achievement 浴室", R"({"Error": 0, "Data": "1001_9"})", &Player::soap, 0},
    {"UnknownRegion", "achievement 无此区域", R"({"Error": 0, "Region": "无此区域"})", &Player::Achievement, 0},
    // The seven-day sign's answer names its day, whose goods the week's table gives.
    {"SevenDaySign", "seven-day sign {today}", R"({"Error": 0, "Day": 4})", &Player::soap, 200},
    {"SignWithoutDay", "seven-day sign {today}", R"({"Error": 0})", &Player::soap, 0},
    // These answers carry the goods themselves.
    {"Mail", "mail 9", R"({"Error": 0, "param": "1007_1000"})", &Player::SplitBoom, 1000},
    {"MailWithoutAttachment", "mail 9", R"({"Error": 0})", &Player::SplitBoom, 0},
    {"CumulativeSign", "sign-in 30", R"({"Error": 0, "Sign": 1, "Data": "1001_200,1008_5"})", &Player::soap, 200},
    {"EnergyGift", "energy gift 4", R"({"Error": 0, "Data": "1007_1000"})", &Player::SplitBoom, 1000},
    {"LotterySpin", "lottery spin 33", R"({"Error": 0, "reward": "1007_1000", "unused": 0})", &Player::SplitBoom, 1000},
};

TEST_P(LateGrantKinds, AKeptAnswerGrantsWhatItsLiveClaimWouldOrNothingItCannotRead) {
    DailyRun run;
    const KeptAnswer& kept = GetParam();
    const std::string what = withToday(kept.what);
    const Protocal::LateGrant grant = Protocal::lateGrantOf(what);
    ASSERT_NE(grant, nullptr) << what;
    const int before = run.player.*kept.goods;
    grant(what, Json::parse(kept.answer));
    run.game.wait(1);
    if (run.game.isShown("getProp//Take")) run.game.run("tap getProp//Take\nwait 1.5");
    EXPECT_EQ(run.player.*kept.goods - before, kept.more);
    EXPECT_EQ(PlayerUtils::Load().*kept.goods - before, kept.more) << "saved as granted";
}

const auto caseName = [](const testing::TestParamInfo<KeptAnswer>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Kinds, LateGrantKinds, testing::ValuesIn(answers), caseName);

// A task of an earlier day than the record's leaves today's task to be claimed.
TEST(LateGrantKinds, ATaskOfAnEarlierDayLeavesTodaysUnmarked) {
    DailyRun run;
    const std::string earlier = "daily task 2020-01-01 成功通关2次", ofToday = "daily task " + today() + " 成功通关2次";
    const Json answer = Json::parse(R"({"Error": 0, "Task": "成功通关2次"})");
    Protocal::lateGrantOf(earlier)(earlier, answer);
    EXPECT_EQ(DailyTaskCounts::claimedFlag(run.player.DailyTasks, 1), 0);
    Protocal::lateGrantOf(ofToday)(ofToday, answer);
    EXPECT_EQ(DailyTaskCounts::claimedFlag(run.player.DailyTasks, 1), 1);
}

}  // namespace
