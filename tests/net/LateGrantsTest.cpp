#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "net/ClientFixture.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/Claims.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "net/protocal/TakenClaims.h"
#include "platform/DataBaseLoad.h"
#include "support/ExpectedErrors.h"
#include "support/OddServer.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A kind of claim of the tests' own, whose answers name a count of magic to grant.
void grantMagic(const std::string&, const Json& answer) {
    DataLoader::player.Magic += Protocal::GetInt("Magic", answer);
    PlayerUtils::playerSave(DataLoader::player);
}

/// A server copy ahead in everything, which the install takes unasked.
constexpr const char* aheadRecord = "200,30,9,25,2027-01-04 08:00:00,4_5,1_2_3";
/// One behind, which the install uploads its own record over.
constexpr const char* behindRecord = "200,10,9,25,2027-01-04 08:00:00,4_5,1_2_3";

class LateGrants : public ClientFixture {
protected:
    /// The tests' own, which lives as long as the test, so that it is no kind of the game's.
    const Protocal::ClaimKind testKind{"test magic", grantMagic};

    LateGrants() {
        Settings::deviceId = "device";
        DataLoader::MySceneData = {{1, {2, 2}}, {2, {2, 2, 2}}};
        local = PlayerUtils::Load();
        local.Unlocklevel = 20;
        local.soap = 100;
        local.star = 5;
        local.Magic = 7;
    }

    /// What another install of the account has saved.
    void putOnServer(const std::string& record) {
        post("save", {{"Token", login("a1471device")}, {"datatype", 0}, {"Info", record}});
        account = rows("SELECT id FROM accounts WHERE username = 'a1471device'").at(0).number("id");
    }
    /// An answer that the server granted the account under `name`, and whether a record has taken it in.
    void keptOnServer(const std::string& name, const std::string& what, int magic, bool taken = false) {
        server::Database(databaseFile)
            .change("INSERT INTO claim_answers (account, what, claim, answer, asked, taken) VALUES (?, ?, ?, ?, ?, ?)",
                    account, "kind of " + name, name, fmt::format(R"({{"Error": 0, "Magic": {}}})", magic), what,
                    int(taken));
    }
    bool takenOnServer(const std::string& name) {
        return server::Database(databaseFile)
                   .first("SELECT taken FROM claim_answers WHERE claim = ?", name)
                   ->number("taken") != 0;
    }
    static void openHere(const std::string& what, const std::string& name) {
        prefs::setString("OpenClaim." + what, name);
    }
    void enterHome() {
        scenes::load("MapScene");
        Protocal::connect();
        run();
    }

    Player& local = DataLoader::player;
    std::int64_t account = 0;
};

}  // namespace

TEST_F(LateGrants, TakingTheServersCopyGrantsWhatNoRecordHasTakenInOnceAndClosesWhatOneHas) {
    putOnServer(aheadRecord);
    keptOnServer("lost", "test magic 1", 5);
    keptOnServer("mine", "test magic 2", 50);
    keptOnServer("taken-by-another", "test magic 3", 500, true);
    keptOnServer("unknown", "nobody's kind", 5000);
    openHere("test magic 2", "mine");
    openHere("test magic 3", "taken-by-another");
    openHere("test magic 4", "still-open");
    const ExpectedErrors logged;
    enterHome();
    ASSERT_EQ(PlayerUtils::Load().Unlocklevel, 30) << "the server's copy was taken";

    EXPECT_EQ(PlayerUtils::Load().Magic, 7 + 5 + 50);
    EXPECT_TRUE(takenOnServer("lost") && takenOnServer("mine"));
    EXPECT_FALSE(takenOnServer("unknown")) << "left for an install that knows its kind";
    EXPECT_THAT(logged.warnings, testing::Contains(HasSubstr("nobody's kind")));
    for (const char* closed : {"test magic 2", "test magic 3"}) EXPECT_FALSE(Protocal::isClaimOpen(closed)) << closed;
    EXPECT_TRUE(Protocal::isClaimOpen("test magic 4"));
    EXPECT_TRUE(Protocal::pendingTaken().empty());

    // A reply that the server wrote before it heard, and that offers the goods again, grants nothing twice.
    Protocal::OnProfileLoaded(Json::parse(
        R"({"Error": 0, "Data": [{"userdata": "999,40,99,25,,,"}], "Open": [{"claim": "lost", "what": "test magic 1",
            "answer": {"Error": 0, "Magic": 5}}, {"claim": 7}, {"what": "test magic 1"}], "Taken": "none"})"));
    run();
    EXPECT_EQ(PlayerUtils::Load().Unlocklevel, 40);
    EXPECT_EQ(PlayerUtils::Load().Magic, 7 + 5 + 50);
    EXPECT_THAT(logged.warnings, testing::Contains(HasSubstr("\"Taken\" is not a list")));
    EXPECT_THAT(logged.warnings, testing::Contains(HasSubstr("\"Open\" 1")));
}

TEST_F(LateGrants, KeepingTheLocalRecordGrantsNothingOfTheCopysAndLeavesItsOwnClaimsOpen) {
    putOnServer(behindRecord);
    keptOnServer("lost", "test magic 1", 5);
    keptOnServer("mine", "test magic 2", 50);
    openHere("test magic 2", "mine");
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().Unlocklevel, 20);
    EXPECT_EQ(PlayerUtils::Load().Magic, 7);
    EXPECT_FALSE(takenOnServer("lost") || takenOnServer("mine"));
    EXPECT_TRUE(Protocal::isClaimOpen("test magic 2")) << "it goes out again, and is paid from the kept answer";
}

// A save begun afresh is the account's next install, whatever the comparison keeps: it takes in what is open, but for
// a claim that this install has sent again, whose own answer grants it. An older save that keeps its own takes none.
TEST_F(LateGrants, AFreshSaveTakesInWhatIsOpenButWhatItHasSentAgainItselfAndAnOlderOneNothing) {
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "fresh" : "older");
        server::Database(databaseFile).script("DELETE FROM claim_answers");
        Protocal::setToken(login("a1471device"));
        account = rows("SELECT id FROM accounts").at(0).number("id");
        keptOnServer("lost", "test magic 1", 5);
        keptOnServer("other", "test magic 2", 50);
        openHere("test magic 1", "lost");
        if (fresh) prefs::setInt(Protocal::freshSaveKey, 1);
        const http::HeldReplies held("getgengxinreward");
        Protocal::claim(Protocal::URL_GETGENGXINREWARD, {{"Token", Protocal::token()}, {"claim", "lost"}},
                        [](const Json&) {});
        enterHome();
        EXPECT_EQ(PlayerUtils::Load().Magic, fresh ? 7 + 50 : 7);
        EXPECT_TRUE(Protocal::isClaimOpen("test magic 1"));
        EXPECT_FALSE(takenOnServer("lost"));
        EXPECT_EQ(takenOnServer("other"), fresh);
        EXPECT_FALSE(prefs::has(Protocal::freshSaveKey));
    }
    run();
    EXPECT_FALSE(Protocal::isClaimOut("lost")) << "freed by its answer";
    EXPECT_THAT(rows("SELECT userdata FROM profiles").at(0).text("userdata"), testing::StartsWith("100,20,5,"))
        << "the record that took them in went up";
}

TEST_F(LateGrants, ANamedClaimCarriesItsTextAndItsNameIsTakenOnceItsGoodsAreSaved) {
    restart(R"({"updateRewards": {"1.5.0": "1007_5"}})");
    useServer(server->url());
    enterHome();
    Protocal::GetGengxinReward();
    run();
    const auto kept = rows("SELECT asked, taken FROM claim_answers");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].text("asked"), "update reward");
    EXPECT_EQ(kept[0].number("taken"), 1);
    EXPECT_FALSE(Protocal::isClaimOpen("update reward"));
}

TEST_F(LateGrants, NamesTakenInSurviveAKillAndGoOutAtTheNextLaunch) {
    const std::filesystem::path folder = dataFolder::path() / "save";
    dataFolder::close();
    dataFolder::open(folder);
    putOnServer(behindRecord);
    keptOnServer("lost", "test magic 1", 5);
    enterHome();
    http::setOffline(true);
    openHere("test magic 1", "lost");
    Protocal::closeClaim("test magic 1");
    run();
    http::setOffline(false);
    // What a kill leaves: the save as the last frame wrote it.
    const auto onDisk =
        server::Database(folder / "prefs.db").first("SELECT value FROM prefs WHERE key = 'TakenClaims'");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->text("value"), R"(["lost"])");
    EXPECT_FALSE(takenOnServer("lost"));

    dataFolder::close();
    dataFolder::open(folder);
    EXPECT_THAT(Protocal::pendingTaken(), ElementsAre("lost"));
    enterHome();
    EXPECT_TRUE(takenOnServer("lost"));
    EXPECT_TRUE(Protocal::pendingTaken().empty());
}

// One at a time, and an old server that knows no such request is told of it once a run, with the game going on.
TEST_F(LateGrants, AServerThatDoesNotKnowTheRequestIsWarnedOfOnceAndTheNamesWait) {
    const OddServer old([](const std::string&) { return OddServer::ok(R"({"Error": 8})"); });
    Protocal::URL = old.url() + "/";
    Protocal::setToken("token");
    const ExpectedErrors logged;
    Protocal::noteTaken("first");
    Protocal::noteTaken("second");
    run();
    Protocal::noteTaken("third");
    run();
    int sent = 0;
    for (const std::string& request : old.requests()) sent += request.starts_with("POST /takeclaims ");
    EXPECT_EQ(sent, 3) << "the first alone, then the two more that came while it was out, then all";
    EXPECT_EQ(std::count_if(logged.warnings.begin(), logged.warnings.end(),
                            [](const std::string& line) { return line.find("takeclaims") != std::string::npos; }),
              1);
    EXPECT_THAT(Protocal::pendingTaken(), ElementsAre("first", "second", "third"));
}

TEST_F(LateGrants, TheWaitingNamesAreBoundedToTheNewest) {
    http::setOffline(true);
    Protocal::setToken("token");
    for (int i = 0; i < Protocal::mostTakenNames + 5; ++i) Protocal::noteTaken("name" + std::to_string(i));
    run();
    http::setOffline(false);
    const List<std::string> waiting = Protocal::pendingTaken();
    ASSERT_EQ(waiting.size(), Protocal::mostTakenNames);
    EXPECT_EQ(waiting.first(), "name5");
    EXPECT_EQ(waiting.last(), "name" + std::to_string(Protocal::mostTakenNames + 4));
}

// An install with more open claims than a load names asks after the newest: the older ones close as they are answered,
// and the rest are asked after once there is room.
TEST_F(LateGrants, ALoadAsksAfterTheNewestOpenClaims) {
    putOnServer(aheadRecord);
    openHere("test magic from an older version", "older");
    keptOnServer("older", "test magic from an older version", 5, true);
    const int opened = Protocal::mostTakenNames + 5;
    std::string newest;
    for (int i = 0; i < opened; ++i) newest = Protocal::claimName("test magic " + std::to_string(i));
    keptOnServer(newest, "test magic newest", 50, true);
    ASSERT_EQ(Protocal::openClaimNames(Protocal::mostTakenNames).size(), Protocal::mostTakenNames);
    enterHome();
    ASSERT_EQ(PlayerUtils::Load().Unlocklevel, 30) << "the server's copy was taken";
    EXPECT_FALSE(Protocal::isClaimOpen("test magic " + std::to_string(opened - 1))) << "taken by another record";
    EXPECT_TRUE(Protocal::isClaimOpen("test magic from an older version")) << "asked after once there is room";
    EXPECT_EQ(PlayerUtils::Load().Magic, 7);
}
