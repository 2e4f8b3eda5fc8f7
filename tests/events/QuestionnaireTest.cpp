/*
 * Plays the questionnaire through the game's own interface against a local server that keeps its
 * database in the data folder. The fixture brings a saved player to the intro page; the tests
 * start the run from there and answer it page by page. What was sent is read back from the
 * server's table, while progress and payment are checked on the scene and on the player.
 */
#include <gmock/gmock.h>

#include "LostAnswer.h"

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "engine/assets/Content.h"
#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "events/questionnaire/Questionnaire.h"
#include "net/protocal/Questionnaire.h"
#include "server/Database.h"
#include "server/Server.h"
#include "support/StandIn.h"

namespace {

/// Past level 29, with the activity centre open on the questionnaire's intro page.
class QuestionnaireAtHome : public testing::Test {
protected:
    explicit QuestionnaireAtHome(int level = 30)
        // The cash activity's red packet would come first.
        : server(std::in_place, standInOptions(dataFolder::path() / "survey.db", R"({"activities": {"cash": []}})")),
          game({.server = server->url()}) {
        // A new account's fourteen-day sign-in has the first tab.
        game.run("save " + std::to_string(level) +
                 " 7\nhome\nwait 3\ntap bottomIcon/Activity\nwait 2\ntap Content/3/Blue\nwait 1");
    }
    void choose(int option) { game.run("tap Question//group/SelectionPre(Clone)#" + std::to_string(option)); }
    void next() { game.run("tap Question//nextpagebtn\nwait 0.3"); }
    Questionnaire& survey() { return inScene<Questionnaire>(); }

    // Declared before the driver, whose initializer needs the running server's URL; destruction in
    // reverse order ends the game first.
    std::optional<server::Server> server;
    Driver game;
};

TEST_F(QuestionnaireAtHome, TheAnswersGoOnceAsIndicesAndTheRewardEndsTheTab) {
    game.run("tap huodonguiprefab04(Clone)/Button\nwait 1.5");
    choose(2);
    choose(3);  // A single choice keeps the last.
    next();
    next();  // Nothing chosen: it stays.
    // The first page's answer brought the number to 1, and the unanswered second page must not
    // raise it.
    EXPECT_EQ(survey().QuesNum, 1);
    choose(1);
    next();
    choose(2);
    next();
    choose(4);
    choose(1);
    next();
    game.run("tap Question//content/Text\ntype 多一些美食关卡");
    next();
    game.run("until getProp\nexpect getProp//Title = 调查问卷奖励\ntap getProp//Take\nwait 2");
    const auto answers =
        server::Database(dataFolder::path() / "survey.db").query("SELECT info, one, two FROM questionnaires");
    ASSERT_EQ(answers.size(), 1u);
    // Options are tapped from 1 but stored from 0: 3, 1 and 2 become 2, 0 and 1. The multiple
    // choice, tapped as 4 and then 1, is stored in ascending order as 0,3.
    EXPECT_EQ(answers[0].text("info"), "2_0_1_0,3");
    EXPECT_EQ(answers[0].text("one"), "多一些美食关卡");
    EXPECT_EQ(answers[0].text("two"), "null");
    EXPECT_EQ(DataLoader::isquestion, 1);
    game.run("tap bottomIcon/Activity\nwait 2\nexpect not HDUI//Content/3");
}

TEST_F(QuestionnaireAtHome, ClosingAbandonsTheRunAndTheNextStartsAfresh) {
    game.run("tap huodonguiprefab04(Clone)/Button\nwait 1.5");
    choose(1);
    next();
    game.run("tap Question/Close/Button\nwait 0.5\nexpect not Question");
    game.run(
        "tap bottomIcon/Activity\nwait 2\ntap Content/3/Blue\nwait 1\ntap huodonguiprefab04(Clone)/Button\nwait 1.5");
    // The abandoned run had reached its second question, so a zero here shows that the progress
    // was not carried over.
    EXPECT_EQ(survey().QuesNum, 0);
    EXPECT_TRUE(survey().tiankongti.empty());
    EXPECT_EQ(survey().adtinum, 0);
    EXPECT_TRUE(survey().Answer.first().empty());
}

TEST_F(QuestionnaireAtHome, AnswersWhoseReplyWasLostArePaidOnceByTheNextNews) {
    game.run("tap huodonguiprefab04(Clone)/Button\nwait 1.5");
    for (const int option : {1, 1, 1, 1}) {
        choose(option);
        next();
    }
    const int coins = DataLoader::player.soap;
    LostAnswer answers("questionnaire");
    // Four choices are already made, so this step leaves the free text, still empty, and sends the
    // answers.
    answers.send("question", [&] { next(); });
    game.run("until getProp\ntap getProp//Take\nwait 2");
    const int reward = DataLoader::player.soap - coins;
    // With a reward of zero, the later balance check would hold whether or not anything was paid.
    ASSERT_GT(reward, 0);
    EXPECT_FALSE(answers.open());
    answers.forget(DataLoader::player.soap, coins);
    // One round could not show that the reward is not paid again; after two, the balance must
    // still be one reward above the start.
    for (int news = 0; news < 2; ++news) {
        Protocal::GetActivityNewData();
        game.wait(2);
    }
    EXPECT_EQ(DataLoader::player.soap, coins + reward);
    EXPECT_FALSE(answers.open());
    EXPECT_EQ(server::Database(dataFolder::path() / "survey.db").query("SELECT info FROM questionnaires").size(), 1u);
}

class QuestionnaireAt29 : public QuestionnaireAtHome {
protected:
    QuestionnaireAt29() : QuestionnaireAtHome(29) {}
};

TEST_F(QuestionnaireAt29, TheStartShowsTheLevelTip) {
    game.run("tap huodonguiprefab04(Clone)/Button\nwait 0.2\nexpect levelTishi//Text = 通过29关的玩家才可参与呦！");
    // Together with the 0.2 before, this is longer than the 1.5 after which the other tests
    // already answer questions.
    game.run("wait 1.5\nexpect not Question");
}

}  // namespace
