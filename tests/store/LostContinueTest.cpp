/*
 * Checks what a player gets when the server has spent a free continue but its answer never
 * arrives. The game talks to a front that passes each request on to a real server and can hang up
 * in place of one reply. A test arms that loss, taps the continue, and then compares the game's
 * steps and coins with the server's database row.
 */
#include <atomic>

#include <gtest/gtest.h>

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "drive/Levels.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/http/Request.h"
#include "engine/storage/DataFolder.h"
#include "match/Supporter.h"
#include "net/protocal/Protocal.h"
#include "play/GameController.h"
#include "server/Database.h"
#include "server/Server.h"
#include "store/offers/MonthCardRequests.h"
#include "support/OddServer.h"
#include "support/Relay.h"
#include "support/StandIn.h"
#include "support/Waits.h"

namespace {

/// A month-card holder in a level, behind a front that can lose the answer to a free continue once the server has
/// spent it, as an outage would.
class LostContinue : public testing::Test {
protected:
    LostContinue() {
        game.run("host start");
        storePlayerAt(16, 3);
        enterHome(game);
        game.wait(1);
        // The card is ordered and paid at the real server, past the front, so the game learns of
        // it only when GetUserMonthCard asks.
        const Json order = askServer("beforepay", {{"type", 21}});
        askServer("standin/pay", {{"order", order["Order"].printed()}});
        Protocal::GetUserMonthCard();
        game.wait(1);
    }

    Json askServer(const std::string& path, http::Form form) {
        form.add("Token", Protocal::token());
        const http::Request sent = http::post(real.url() + "/" + path, form);
        game.waitUntil([&] { return sent.isDone(); }, path);
        return Json::parse(sent.reply().body);
    }

    void runOutOfSteps() {
        game.run("steps 1");
        // Called for AvaiableMove, which the next line reads; swapping that pair spends the one
        // step left.
        Supporter::sp->isNoMoreMove();
        levels::swap(game, Supporter::sp->AvaiableMove[0], Supporter::sp->AvaiableMove[1]);
        game.run("until outofmove\nwait 1");
    }

    /// Taps the free continue, and the server spends the day's continue but its answer never comes.
    void loseTheAnswer() {
        loseNext = true;
        game.run("expect PlayOn/tips = 免费续步\ntap outofmove/PlayOn\nwait 2");
        ASSERT_FALSE(loseNext) << "the claim reached the server";
        ASSERT_EQ(continueSpentUntil(), "2027-01-04 23:59:59");
    }

    std::string continueSpentUntil() const {
        return server::Database(database).first("SELECT continue_until FROM month_cards")->text("continue_until");
    }

    // The order of these members matters: the server is built on this path, the front's handler
    // uses the server and loseNext, and the game needs the front's address. Destruction runs the
    // other way, so the game goes first.
    const std::filesystem::path database = dataFolder::path() / "shop.db";
    server::Server real{standInOptions(database, withTestPatch(""))};
    std::atomic<bool> loseNext = false;
    OddServer front{[this](const std::string& request) {
        std::string reply = asFrom(front.url(), real.port(), relay(real.port(), request));
        const bool isContinue =
            request.starts_with("POST /monthcard ") && request.find("datatype=3") != std::string::npos;
        // exchange runs only for a continue, so other requests leave the loss armed, and it clears
        // the flag, so one answer is lost. The relay has already run by then, which is why the
        // continue is spent.
        return isContinue && loseNext.exchange(false) ? std::string(OddServer::hangUp) : reply;
    }};
    Driver game{{.dataDir = dataFolder::path() / "game", .server = front.url()}};
    Player& player = DataLoader::player;
};

}  // namespace

TEST_F(LostContinue, TheNextTapGetsTheContinueThatTheLostAnswerSpent) {
    game.run("level 8");
    runOutOfSteps();
    const int coins = player.soap;
    loseTheAnswer();
    game.run("expect outofmove\nexpect PlayOn/tips\ntap outofmove/PlayOn\nwait 3\nexpect not outofmove");
    EXPECT_EQ(controller().GameStep, 5);
    EXPECT_EQ(player.soap, coins);

    // Once given, the name is spent: a second loss in the level is offered no free continue, nor given one.
    Protocal::monthcardinfo->XubuTime = DateTime();
    runOutOfSteps();
    game.run("tap outofmove/PlayOn\nwait 1\nexpect outofmove\nexpect not PlayOn/tips");
    EXPECT_EQ(controller().GameStep, 0);
}

TEST_F(LostContinue, ALevelLeftWithoutItsAnswerLeavesNoSecondContinueForTheDay) {
    game.run("level 8");
    runOutOfSteps();
    loseTheAnswer();
    game.run("level 8");
    runOutOfSteps();
    game.run("tap outofmove/PlayOn\nwait 1\nexpect outofmove\nexpect not PlayOn/tips");
    EXPECT_EQ(controller().GameStep, 0);
    // The date is the one from the lost claim, so the second tap changed nothing on the server.
    EXPECT_EQ(continueSpentUntil(), "2027-01-04 23:59:59");
}
