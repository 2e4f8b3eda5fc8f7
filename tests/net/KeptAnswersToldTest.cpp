// Goods that come late, from the kept answer of a claim that another install made, are told in the reward pop-up under
// their kind's title once the home scene can show it, and once only; a kill before that tells them at the next launch.
#include <gmock/gmock.h>

#include "daily/DailyRun.h"
#include "drive/Jobs.h"
#include "engine/base/Error.h"
#include "engine/base/Process.h"
#include "engine/http/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DateTime.h"
#include "net/protocal/LateGrants.h"
#include "store/rewards/HeldRewards.h"

namespace {

struct ToldAnswer {
    const char* name;
    /// The claim's text; "{today}" stands for the date of the game's clock.
    std::string what;
    const char* answer;
    const char* title;
};

void PrintTo(const ToldAnswer& told, std::ostream* out) {
    *out << told.name;
}

std::string withToday(std::string what) {
    if (const std::size_t at = what.find("{today}"); at != std::string::npos)
        what.replace(at, 7, wallclock::now().toDateText());
    return what;
}

// One of each kind that grants goods; a code of the giveaway only is kept, for its page.
const ToldAnswer toldAnswers[] = {
    {"Mail", "mail 9", R"({"Error": 0, "param": "1007_1000"})", "邮件道具"},
    {"DailyTask", "daily task {today} 成功通关2次", R"({"Error": 0, "Task": "成功通关2次"})", "每日任务奖励"},
    {"SevenDaySign", "seven-day sign {today}", R"({"Error": 0, "Day": 4})", "每日签到"},
    {"CumulativeSign", "sign-in 30", R"({"Error": 0, "Sign": 1, "Data": "1001_200,1008_5"})", "签到奖励"},
    {"FourteenDaySign", "welcome sign", R"({"Error": 0, "Day": 2, "Data": "1001_200"})", "签到奖励"},
    {"LotterySpin", "lottery spin 33", R"({"Error": 0, "reward": "1007_1000", "unused": 0})", "转盘奖励"},
    {"MonthCardCoins", "month card coins", R"({"Error": 0, "Datatype": "1", "PropData": "1001_30"})", "月卡每日金币"},
    {"MonthCardGift", "month card gift", R"({"Error": 0, "Datatype": "2", "PropData": "1004_9"})", "月卡大礼包"},
    {"ComebackDay", "comeback day 2", R"({"Error": 0, "Prop": "1005_6"})", "回归奖励"},
    {"ComebackTask", "comeback task 3", R"({"Error": 0, "Prop": "1005_2"})", "回归奖励"},
    {"Harvest", "harvest 1", R"({"Error": 0, "Reward": "1007_8", "Doubled": 1, "Data": []})", "收获奖励"},
    {"BarGlass", "bar glass 7 2", R"({"Error": 0, "Reward": "2", "Prop": "1004_7"})", "酒吧活动奖励"},
    {"BubbleStage", "bubble stage 8 3", R"({"Error": 0, "Reward": "3", "Prop": "1002_5"})", "疯狂泡泡奖励"},
    {"TourDog", "tourdog collect 9", R"({"Error": 0, "Prop": "1007_11"})", "旅行Dovvik奖励"},
    {"Festival", "festival 32", R"({"Error": 0, "Data": "1007_3,1007_4"})", "心跳100步奖励"},
    {"Jigsaw", "jigsaw rewards", R"({"Error": 0, "prop_data": "1006_2,1006_3"})", "梦幻主题屋奖励"},
    {"Invitation", "invitation 18 3 ", R"({"Error": 0, "Type": "3", "Id": "", "prop_data": "1005_4"})", "拉新奖励"},
    {"Advert", "advert confirmation", R"({"Error": 0, "Chance": 2, "Adtype": 1, "RewardId": 23})", "调查问卷奖励"},
    {"WelcomeGift", "welcome gift 1", R"({"Error": 0, "Token": "old", "Welfare": "1001_300", "WelfareId": 1})",
     "新手福利奖励"},
    {"Achievement", "achievement 客厅", R"({"Error": 0, "Region": "客厅"})", "成就奖励"},
    {"EnergyGift", "energy gift 4", R"({"Error": 0, "Data": "1007_1000"})", "好友赠送"},
    {"GiftCode", "gift code GUOXIANG", R"({"Error": 0, "Data": "1007_5"})", "兑换码奖励"},
    {"UpdateReward", "update reward", R"({"Error": 0, "Data": "1007_5"})", "更新奖励"},
    {"Questionnaire", "questionnaire", R"({"Error": 0, "Data": "1007_5"})", "调查问卷奖励"},
    {"PaidOrders", "paid orders", R"({"Error": 0, "Data": [{"subject": "store.coins1", "prop_data": "1001_600"}]})",
     "商城道具"},
};

class KeptAnswerTold : public testing::TestWithParam<ToldAnswer> {
protected:
    void grant() const {
        const std::string what = withToday(GetParam().what);
        const Protocal::LateGrant grant = Protocal::lateGrantOf(what);
        ASSERT_NE(grant, nullptr) << what;
        grant(what, Json::parse(GetParam().answer));
    }
    /// Shown under the kind's title, and gone once taken, not to come again.
    static void expectToldOnce(Driver& game) {
        game.run(fmt::format("until getProp\nexpect getProp/Panel/Title/Text = {}\nexpect PropPre(Clone)",
                             GetParam().title));
        game.run("tap getProp//Take\nwait 3\nexpect not getProp");
        EXPECT_EQ(heldRewards::waiting(), 0);
    }
};

TEST_P(KeptAnswerTold, InThePopUpOnceTheHomeSceneIsBack) {
    DailyRun run;
    {
        // As the frame that takes the server's copy grants it, just before the home scene is loaded again.
        const heldRewards::Holding holding;
        grant();
    }
    scenes::load("MapScene");
    expectToldOnce(run.game);
}

TEST_P(KeptAnswerTold, FromALevelAtTheNextHomeScene) {
    DailyRun run;
    run.game.run("level 5");
    grant();
    run.game.wait(1);
    EXPECT_FALSE(run.game.isShown("getProp"));
    enterHome(run.game);
    expectToldOnce(run.game);
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, KeptAnswerTold, testing::ValuesIn(toldAnswers),
                         [](const testing::TestParamInfo<ToldAnswer>& info) { return std::string(info.param.name); });

// The showing is in the save with the goods, so a kill after the save and before the showing loses neither.
TEST(KeptAnswersTold, AfterAKillBeforeTheyWereShownAtTheNextLaunch) {
    // Each run has a folder of its own but this one, which they share.
    const std::filesystem::path folder = dataFolder::path();
    const int failures = runJobs(2, 1, [&](int run) {
        if (run == 0) {
            DailyRun first("", folder);
            first.game.run("level 5");
            Protocal::lateGrantOf("mail 9")("mail 9", Json::parse(R"({"Error": 0, "param": "1007_1000"})"));
            first.game.wait(1);
            if (PlayerUtils::Load().SplitBoom != 1000 || heldRewards::waiting() != 1)
                fail("the grant saved {} goods and {} showings", PlayerUtils::Load().SplitBoom, heldRewards::waiting());
            endProcess(EXIT_SUCCESS);
        }
        // Launched again on the same folder and server, without the fixture's own taps on the day's pop-ups.
        const server::Server server(standInOptions(folder / "daily.db", withTestPatch("")));
        Driver game({.dataDir = folder / "game", .server = server.url()});
        enterHome(game);
        game.run("until getProp\nexpect getProp/Panel/Title/Text = 邮件道具\ntap getProp//Take\nwait 2");
        if (PlayerUtils::Load().SplitBoom != 1000 || heldRewards::waiting() != 0)
            fail("the next launch holds {} goods and {} showings", PlayerUtils::Load().SplitBoom,
                 heldRewards::waiting());
    });
    EXPECT_EQ(failures, 0);
}

}  // namespace
