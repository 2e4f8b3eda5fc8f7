#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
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
#include "support/FullDisk.h"

using testing::Contains;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

namespace {

/// Whether the whole record could go up while the last test grant ran.
bool uploadsWhileGranting = false;

/// The grant of a kind of claim of the tests' own, whose answers name a count of coins; one without a count cannot
/// be read.
void grantCoins(const std::string&, const Json& answer) {
    uploadsWhileGranting = !Protocal::isProfileInDispute();
    if (!answer["Coins"].integer()) return logs::warn("the test answer has no \"Coins\"");
    DataLoader::player.soap += Protocal::GetInt("Coins", answer);
    PlayerUtils::playerSave(DataLoader::player);
}

/// The same for boosters, which the record that goes up does not carry: only the save holds them.
void grantBoosters(const std::string&, const Json& answer) {
    DataLoader::player.Magic += Protocal::GetInt("Boosters", answer);
    PlayerUtils::playerSave(DataLoader::player);
}

/// Server copies ahead of the local record in everything, which the install takes unasked; and one behind, which the
/// install uploads its own record over.
constexpr const char* aheadRecord = "200,30,9,25,2027-01-04 08:00:00,4_5,1_2_3";
constexpr const char* behindRecord = "200,10,9,25,2027-01-04 08:00:00,4_5,1_2_3";

class LateGrants : public ClientFixture {
protected:
    /// The tests' own, which lives as long as the test, so that it is no kind of the game's.
    const Protocal::ClaimKind testKind{"test coins", grantCoins};
    const Protocal::ClaimKind boosterKind{"test boosters", grantBoosters};

    LateGrants() {
        Settings::deviceId = "device";
        DataLoader::MySceneData = {{1, {2, 2}}, {2, {2, 2, 2}}};
        local = PlayerUtils::Load();
        local.Unlocklevel = 20;
        local.soap = 100;
        local.star = 5;
    }

    /// What another install of the account has saved, holding the goods of `carried`.
    void putOnServer(const std::string& record, const List<std::string>& carried = {}) {
        post("save", {{"Token", login("a1471device")},
                      {"datatype", 0},
                      {"Info", record},
                      {"claims", "[]"},
                      {"install", "other install"},
                      {"upload", 1}});
        account = rows("SELECT id FROM accounts WHERE username = 'a1471device'").at(0).number("id");
        // Set as stored: a save carries only the names whose answers are kept, which the tests add after it.
        server::Database(databaseFile).change("UPDATE profiles SET claims = ?", Protocal::jsonList(carried));
    }
    /// An answer that the server granted the account under `name` for the claim of `what`.
    void keptOnServer(const std::string& name, const std::string& what, int coins, const char* goods = "Coins") {
        server::Database(databaseFile)
            .change("INSERT INTO claim_answers (account, what, claim, answer, asked) VALUES (?, ?, ?, ?, ?)", account,
                    "kind of " + name, name, fmt::format(R"({{"Error": 0, "{}": {}}})", goods, coins), what);
    }
    /// The names that the server's copy carries.
    std::vector<std::string> carriedOnServer() const {
        std::vector<std::string> names;
        const Json list = Json::parse(rows("SELECT claims FROM profiles").at(0).text("claims"));
        for (const Json& name : list.items()) names.push_back(*name.text());
        return names;
    }
    static std::vector<std::string> carriedHere() {
        const List<std::string> names = Protocal::carriedClaims();
        return {names.begin(), names.end()};
    }
    int coinsOnServer() const {
        return parseInt(split(rows("SELECT userdata FROM profiles").at(0).text("userdata"), ',')[0]);
    }
    static void openHere(const std::string& what, const std::string& name) {
        prefs::setString("OpenClaim." + what, name);
    }
    void enterHome() {
        scenes::load("MapScene");
        Protocal::connect();
        run();
    }
    /// A profile reply as a server would write it, over a copy ahead of the local record.
    static void answerProfile(const std::string& claims) {
        Protocal::OnProfileLoaded(
            Json::parse(fmt::format(R"({{"Error": 0, "Data": [{{"userdata": "999,40,99,25,,,"}}], {}}})", claims)));
        run();
    }

    Player& local = DataLoader::player;
    std::int64_t account = 0;
};

}  // namespace

// An install that takes the copy takes its names with it, and grants what the copy lacks: once, never what the copy
// holds, never a claim that no kind grants, and it ends its own open claims that the copy or the grant settled.
TEST_F(LateGrants, TakingTheCopyGrantsWhatItLacksOnceAndTheRecordGoesUpWithTheNames) {
    putOnServer(aheadRecord, {"in copy"});
    keptOnServer("lost", "test coins 1", 5);
    keptOnServer("mine", "test coins 2", 50);
    keptOnServer("in copy", "test coins 3", 500);
    keptOnServer("unknown", "nobody's kind", 5000);
    openHere("test coins 2", "mine");
    openHere("test coins 3", "in copy");
    openHere("test coins 4", "still-open");
    const ExpectedErrors logged;
    enterHome();
    ASSERT_EQ(PlayerUtils::Load().Unlocklevel, 30) << "the server's copy was taken";

    EXPECT_EQ(PlayerUtils::Load().soap, 200 + 5 + 50);
    EXPECT_FALSE(uploadsWhileGranting) << "a copy that wins unasked is in dispute while it is taken in";
    EXPECT_EQ(coinsOnServer(), 200 + 5 + 50);
    EXPECT_THAT(carriedOnServer(), UnorderedElementsAreArray({"in copy", "lost", "mine"}));
    EXPECT_THAT(carriedHere(), UnorderedElementsAreArray({"in copy", "lost", "mine"}));
    EXPECT_THAT(logged.warnings, Contains(HasSubstr("nobody's kind")));
    for (const char* closed : {"test coins 2", "test coins 3"}) EXPECT_FALSE(Protocal::isClaimOpen(closed)) << closed;
    EXPECT_TRUE(Protocal::isClaimOpen("test coins 4"));

    // The next install of the account is given nothing of it.
    prefs::removeAll();
    local = PlayerUtils::Load();
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().soap, 200 + 5 + 50);
}

// An install whose own record wins takes in, once, what its record lacks, whether the copy holds it or not; but not
// what it took in after it asked, nor its own open claims, which go out again and are paid by their own answers.
TEST_F(LateGrants, KeepingTheOwnRecordTakesInWhatItLacksButItsOwnOpenClaims) {
    putOnServer(behindRecord, {"in copy"});
    keptOnServer("lost", "test coins 1", 5);
    keptOnServer("in copy", "test coins 2", 50);
    keptOnServer("mine", "test coins 3", 500);
    keptOnServer("here", "test coins 4", 5000);
    openHere("test coins 3", "mine");
    Protocal::carryOnly({"here"});
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().Unlocklevel, 20);
    EXPECT_EQ(PlayerUtils::Load().soap, 100 + 5 + 50);
    EXPECT_TRUE(Protocal::isClaimOpen("test coins 3"));
    EXPECT_EQ(coinsOnServer(), 100 + 5 + 50);
    EXPECT_THAT(carriedOnServer(), UnorderedElementsAreArray({"here", "lost", "in copy"}));

    // Asked again, the server lists nothing more for this record.
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().soap, 100 + 5 + 50);
}

// A mark of the route kept for older games counts for nothing beside a record that carries its own names: the answer
// stays open, and the reinstall that takes the copy is paid it, once.
TEST_F(LateGrants, AHandSentMarkLeavesTheAnswerOpenForTheNextReinstall) {
    putOnServer(aheadRecord);
    keptOnServer("lost", "test coins lost", 500);
    ASSERT_EQ(errorOf(post("takeclaims", {{"Token", login("a1471device")}, {"taken", R"(["lost"])"}})), 0);
    for (int reinstall = 0; reinstall < 2; ++reinstall) {
        SCOPED_TRACE(reinstall);
        prefs::removeAll();
        local = PlayerUtils::Load();
        enterHome();
        EXPECT_EQ(PlayerUtils::Load().soap, 200 + 500);
        EXPECT_EQ(coinsOnServer(), 200 + 500);
    }
}

// The server drops its oldest answer, which need not be the name that this install added first: here the first added
// is a late grant, whose answer is the newest but one. The record keeps every name until the server says it is gone,
// so at the server's bound nothing is offered twice.
TEST_F(LateGrants, AtTheServersBoundANameAddedOutOfOrderIsGrantedOnce) {
    putOnServer(behindRecord);
    List<std::string> carried = {"late"};
    for (int i = 0; i < 255; ++i) carried.add(fmt::format("k{}", i));
    for (int i = 1; i < 255; ++i) keptOnServer(fmt::format("k{}", i), "test coins", 1);
    keptOnServer("late", "test coins late", 1);
    keptOnServer("new", "test coins new", 1);
    Protocal::carryOnly(carried);
    Protocal::carryClaim("new");
    ASSERT_EQ(rows("SELECT COUNT(*) AS kept FROM claim_answers").at(0).number("kept"), 256);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        enterHome();
        EXPECT_EQ(PlayerUtils::Load().soap, 100);
        EXPECT_EQ(coinsOnServer(), 100);
    }
    const std::vector<std::string> here = carriedHere(), stored = carriedOnServer();
    EXPECT_EQ(here.size(), 256);
    EXPECT_THAT(here, testing::AllOf(Contains("late"), Contains("new"), testing::Not(Contains("k0"))));
    EXPECT_THAT(stored, UnorderedElementsAreArray(here));
}

// A save that a first run began and that has won no level is a missing one: the copy wins even at an equal level. One
// that has won a level keeps its own at an equal level, and takes in what it lacks.
TEST_F(LateGrants, AnUnbegunSaveTakesTheCopyAndABegunOneKeepsItsOwnWithoutLosingTheGoods) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        server::Database(databaseFile).script("DELETE FROM claim_answers; DELETE FROM profiles");
        putOnServer(fmt::format("320,{},0,25,,,", level), {"mail"});
        keptOnServer("mail", "test coins mail", 240);
        prefs::removeAll();
        prefs::setInt(Protocal::freshSaveKey, 1);
        local = PlayerUtils::Load();
        local.Unlocklevel = level;
        local.soap = 80;
        local.star = 5;
        enterHome();
        EXPECT_EQ(PlayerUtils::Load().soap, level == 1 ? 320 : 80 + 240);
        EXPECT_EQ(coinsOnServer(), level == 1 ? 320 : 80 + 240);
        EXPECT_FALSE(prefs::has(Protocal::freshSaveKey)) << "begun once a comparison is acted on";
    }
}

// Past one answer's 32, the rest reach the same install at its next load, once.
TEST_F(LateGrants, AnswersPastOnePageReachTheSameInstallAtItsNextLoad) {
    putOnServer(aheadRecord);
    for (int i = 0; i < 40; ++i) keptOnServer(fmt::format("mail {}", i), fmt::format("test coins {}", i), 10);
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().soap, 200 + 32 * 10);
    EXPECT_EQ(coinsOnServer(), 200 + 32 * 10);
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().soap, 200 + 40 * 10);
    EXPECT_EQ(coinsOnServer(), 200 + 40 * 10);
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().soap, 200 + 40 * 10);
}

// A server gone bad: no more than its documented page, a name listed twice is granted once, an answer that cannot be
// read stays open and warned, and a name longer than the server's is never kept or sent.
TEST_F(LateGrants, AForgedProfileGrantsNoMoreThanAPageEachNameOnceAndNothingUnreadable) {
    putOnServer(behindRecord);
    enterHome();
    const ExpectedErrors logged;
    std::string open;
    for (int i = 0; i < 40; ++i)
        open += fmt::format(R"({{"claim": "c{}", "what": "test coins x", "answer": {{"Error": 0, "Coins": 1}}}},)", i);
    open += R"({"claim": "c0", "what": "test coins x", "answer": {"Error": 0, "Coins": 1}})";
    answerProfile(R"("Open": [)" + open + "]");
    EXPECT_EQ(PlayerUtils::Load().soap, 999 + 32);
    EXPECT_THAT(logged.warnings, Contains(HasSubstr("\"Open\" holds 41 answers")));

    prefs::removeAll();
    local = PlayerUtils::Load();
    const std::string longName(65, 'x');
    answerProfile(R"("Open": [{"claim": "twice", "what": "test coins x", "answer": {"Error": 0, "Coins": 5}},
                              {"claim": "twice", "what": "test coins x", "answer": {"Error": 0, "Coins": 5}},
                              {"claim": "unreadable", "what": "test coins x", "answer": {"Error": 0}},
                              {"claim": ")" +
                  longName + R"(", "what": "test coins x", "answer": {"Error": 0, "Coins": 7}}],
                    "Carried": ["kept", ")" +
                  longName + R"("], "Taken": "none")");
    EXPECT_EQ(PlayerUtils::Load().soap, 999 + 5);
    EXPECT_THAT(carriedHere(), UnorderedElementsAreArray({"kept", "twice"}));
    EXPECT_THAT(logged.warnings, Contains(HasSubstr("\"test coins x\" cannot be read; it stays open")));
    EXPECT_THAT(logged.warnings, Contains(HasSubstr("\"Taken\" is not a list")));
    EXPECT_THAT(logged.warnings, Contains(HasSubstr("longer than 64 bytes")));
    run();
    const std::string sent = rows("SELECT claims FROM profiles").at(0).text("claims");
    EXPECT_THAT(sent, testing::Not(HasSubstr(longName)));
}

namespace {

/// A data folder of its own, on a disk that is full while `diskIsFull` says so.
class LateGrantsOnAFullDisk : public LateGrants {
protected:
    LateGrantsOnAFullDisk() {
        diskIsFull = false;
        fillDiskWhen([] { return diskIsFull; });
        dataFolder::close();
        dataFolder::open(folder);
    }
    ~LateGrantsOnAFullDisk() override { fillDiskWhen({}); }

    /// Ends the run as the disk leaves it, and launches again from what the save holds.
    void launchAgain() {
        dataFolder::close();
        dataFolder::open(folder);
        local = PlayerUtils::Load();
    }

    static inline bool diskIsFull = false;
    const std::filesystem::path folder = dataFolder::path() / "save";
};

}  // namespace

// A record goes up only once the save holds what it carries. While the disk refuses it, the record that took the
// copy's answers in stays on this device, so the copy holds neither their goods nor their names: a launch with room
// takes them in once more, into a save that keeps them, the boosters that no record carries as well as the coins. The
// player was told once that the game could not save, however many uploads the full disk held back.
TEST_F(LateGrantsOnAFullDisk, AFullDiskInTheFrameThatTakesTheCopyGrantsOnceAfterALaunchWithRoom) {
    prefs::setInt(Protocal::freshSaveKey, 1);
    local = PlayerUtils::Load();
    run();
    putOnServer(aheadRecord);
    keptOnServer("lost coins", "test coins x", 500);
    keptOnServer("lost boosters", "test boosters x", 7, "Boosters");
    diskIsFull = true;
    enterHome();
    ASSERT_EQ(local.soap, 700) << "granted in memory";
    EXPECT_EQ(coinsOnServer(), 200) << "no record went up";
    EXPECT_THAT(carriedOnServer(), testing::IsEmpty());
    EXPECT_THAT(prefs::takeNotice(), HasSubstr("设备存储空间已满"));
    for (int upload = 0; upload < 3; ++upload) {
        PlayerUtils::playerSaveOnline(local);
        run();
    }
    EXPECT_EQ(prefs::takeNotice(), "") << "said once";
    EXPECT_EQ(coinsOnServer(), 200);

    launchAgain();
    diskIsFull = false;
    ASSERT_EQ(local.Magic, 0) << "the save never held them";
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().soap, 700);
    EXPECT_EQ(PlayerUtils::Load().Magic, 7);
    EXPECT_EQ(coinsOnServer(), 700);
    EXPECT_THAT(carriedOnServer(), UnorderedElementsAreArray({"lost coins", "lost boosters"}));
    EXPECT_EQ(prefs::takeNotice(), "");

    // The account's next install takes the copy and nothing more.
    prefs::removeAll();
    local = PlayerUtils::Load();
    enterHome();
    EXPECT_EQ(PlayerUtils::Load().soap, 700);
    EXPECT_EQ(PlayerUtils::Load().Magic, 0);
}

// Whatever asks for an upload while the disk refuses, a level won say, nothing goes up, and once the save is back the
// one upload that waited carries it all. A claim that is itself a record upload, the welcome gift, is answered at once
// with nothing, so that what waits on it is freed, and stays open for a tap once there is room.
TEST_F(LateGrantsOnAFullDisk, WhileTheDiskRefusesNoRecordLeavesAndTheOneThatWaitedCarriesAll) {
    putOnServer(behindRecord);
    enterHome();
    ASSERT_EQ(coinsOnServer(), 100);
    diskIsFull = true;
    for (const int won : {20, 30}) {
        local.soap += won;
        PlayerUtils::playerSave(local);
        PlayerUtils::playerSaveOnline(local);
        run();
    }
    // Away from home, where no panel waits on the gift.
    scenes::loadText("Elsewhere", "<scene/>");
    run();
    Protocal::MengxinSaveOnlineData("1001_100", 1);
    run();
    EXPECT_EQ(coinsOnServer(), 100);
    EXPECT_EQ(local.soap, 150) << "no gift";
    const List<std::string> gifts = Protocal::openClaimsStartingWith("welcome gift");
    ASSERT_EQ(gifts.size(), 1);
    EXPECT_FALSE(Protocal::isClaimOut(Protocal::claimName(gifts[0]))) << "its handler has had its outcome";

    diskIsFull = false;
    prefs::saveNow();  // as the frame loop tries again within seconds
    run();
    EXPECT_EQ(coinsOnServer(), 150);
    Protocal::MengxinSaveOnlineData("1001_100", 1);
    run();
    EXPECT_EQ(coinsOnServer(), 250);
    EXPECT_TRUE(Protocal::openClaimsStartingWith("welcome gift").empty());
}

// The number of an install's uploads outlasts a save that lost it: the server's word raises it above what it stored.
TEST_F(LateGrants, AnInstallNumbersItsUploadsAboveWhatTheServerStoredOfIt) {
    putOnServer(behindRecord);
    enterHome();
    const auto stored = [&] { return rows("SELECT install, upload FROM profiles").at(0); };
    const std::int64_t first = stored().number("upload");
    EXPECT_EQ(stored().text("install"), Protocal::installId());
    prefs::remove("RecordUploads");
    enterHome();
    EXPECT_GT(stored().number("upload"), first) << "the upload after the lost number replaced the copy";
}

TEST_F(LateGrants, ANamedClaimCarriesItsTextAndTheRecordCarriesItsNameOnceItsGoodsAreSaved) {
    restart(R"({"updateRewards": {"1.5.0": "1007_5"}})");
    useServer(server->url());
    enterHome();
    Protocal::GetGengxinReward();
    run();
    const auto kept = rows("SELECT claim, asked FROM claim_answers");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].text("asked"), "update reward");
    EXPECT_FALSE(Protocal::isClaimOpen("update reward"));
    EXPECT_THAT(carriedOnServer(), Contains(kept[0].text("claim")));
}

// Taking the copy ends every open claim whose goods the copy holds, the newest that the load asked after and the older
// ones past them, which sent again would be paid into the copy twice; one that the copy lacks stays open.
TEST_F(LateGrants, TakingTheCopyEndsEveryOpenClaimWhoseGoodsItHolds) {
    const int opened = Protocal::mostAskedNames + 5;
    std::string newest;
    for (int i = 0; i < opened; ++i) newest = Protocal::claimName("test coins " + std::to_string(i));
    openHere("test coins from an older version", "older");
    putOnServer(aheadRecord, {"older", newest});
    keptOnServer("older", "test coins from an older version", 5);
    keptOnServer(newest, "test coins newest", 50);
    enterHome();
    ASSERT_EQ(PlayerUtils::Load().Unlocklevel, 30) << "the server's copy was taken";
    EXPECT_FALSE(Protocal::isClaimOpen("test coins " + std::to_string(opened - 1)));
    EXPECT_FALSE(Protocal::isClaimOpen("test coins from an older version"));
    EXPECT_TRUE(Protocal::isClaimOpen("test coins 0"));
    EXPECT_EQ(PlayerUtils::Load().soap, 200);
}
