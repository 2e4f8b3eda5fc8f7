/*
 * Drives the client's profile traffic: login, the comparison of the local record with the
 * server's, the choice between them, and the saves and claims that follow. Replies come from one
 * of three sources: the fixture's server, whose tables are read back; an OddServer that answers
 * with a body the test sets; or JSON handed straight to the profile handler. A request only has
 * its effect once run() has pumped the reply. Much of the state is static, in Protocal,
 * DataBaseLoad and DataLoader, so tests set the token, URL and flags they depend on first.
 */
#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "net/ClientFixture.h"
#include "net/profile/ProfileChoice.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "platform/DataBaseLoad.h"
#include "support/FullDisk.h"
#include "support/OddServer.h"
#include "support/ScopedVariable.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Path of the choice panel in the scene; below it, dataBD shows the local record and dataFWQ the
// server's.
const std::string panel = "Choice/tsfg/FWQBDDATA/";
bool diskIsFull = false;

// Gives each test a local player whose record starts "100,20,5,": soap, Unlocklevel, star.
// MySceneData describes two scenes with two and three skin slots, which is why untouched skins are
// written as 2_2E2_2_2.
class Profile : public ClientFixture {
protected:
    Profile() {
        Settings::deviceId = "device";
        DataLoader::MySceneData = {{1, {2, 2}}, {2, {2, 2, 2}}};
        local = PlayerUtils::Load();
        local.Unlocklevel = 20;
        local.soap = 100;
        local.star = 5;
    }

    /// What another device with the same id has saved.
    void putOnServer(const std::string& record) {
        // This is the account the client itself logs in to with the device id set above, so a
        // record must be put here before enterHome() for the login to find it.
        post("save", {{"Token", login("a1471device")}, {"datatype", 0}, {"Info", record}, {"name", "云"}});
    }
    // Accounts for one scene load; a loadCount() of 2 later on therefore means that home was
    // loaded again.
    void enterHome() {
        scenes::load("MapScene");
        Protocal::connect();
        run();
    }
    std::string serverRecord() { return rows("SELECT * FROM profiles").at(0).text("userdata"); }
    // Joins every archived row, so comparing the whole text also shows that there is just one. The
    // tests expect covertype 1 when the player picks the server copy, 2 when the local one is
    // kept, and 3 when the server copy wins unasked; the row holds the losing record.
    std::string archive() {
        std::string all;
        for (const auto& row : rows("SELECT * FROM discarded_profiles"))
            all += row.text("covertype") + ":" + row.text("userdata");
        return all;
    }
    // The first argument goes inside the single Data object. The second is appended at the top
    // level of the reply and so has to begin with a comma.
    static void reply(const std::string& profile, const std::string& rest = "") {
        Protocal::OnProfileLoaded(Json::parse(R"({"Error": 0, "Data": [{)" + profile + "}]" + rest + "}"));
    }

    // A reference to the global player, so the constructor's assignment and every change made
    // through it are seen by the client code at once.
    Player& local = DataLoader::player;
};

TEST_F(Profile, AFreshPlayerLogsInAndItsSavesReachTheServer) {
    DataBaseLoad::ADInitSuccess = true;
    enterHome();
    EXPECT_TRUE(DataBaseLoad::Islogin && Protocal::IsLogin && Protocal::is_newMember);
    EXPECT_EQ(Protocal::PhoneType, 1);
    EXPECT_TRUE(DataBaseLoad::IsGGtili);
    EXPECT_FALSE(DataBaseLoad::IsGuanggaoC);
    EXPECT_EQ(rows("SELECT * FROM statistics").at(0).text("data"), "1/1/1/-1/\uFFFD\uFFFD\u00BC");

    PlayerUtils::playerSaveOnline(local);
    run();
    EXPECT_THAT(serverRecord(), StartsWith("100,20,5,"));
}

TEST_F(Profile, ASaveMadeBeforeTheFirstProfileReplyIsSentAfterIt) {
    {
        // Keeps back the reply to the load until the block ends, so the save is requested while
        // the client does not yet know what the server holds.
        const http::HeldReplies held("load");
        enterHome();
        PlayerUtils::playerSaveOnline(local);
        run();
        EXPECT_TRUE(rows("SELECT * FROM profiles").empty());
    }
    run();
    EXPECT_THAT(serverRecord(), StartsWith("100,20,5,"));
}

TEST_F(Profile, TheComparisonFavoursTheLocalRecordAndAsksWhenInDoubt) {
    using enum DataBaseLoad::DataFG;
    // The local record is 100 soap, level 20, 5 stars. At an equal level it wins, even against 999
    // soap and 99 stars. The server wins unasked only when ahead in all three, as 101,21,6 is; a
    // tie in soap (100,21,6) or in stars (101,21,5) leads to the question.
    for (const auto& [server, decision] : std::vector<std::pair<std::string, DataBaseLoad::DataFG>>{
             {"999,20,99", BDSCFWQ}, {"101,21,6", FWQFGBD}, {"100,21,6", TSFG}, {"101,21,5", TSFG}}) {
        reply(R"("userdata": ")" + server + R"(,30,,,")");
        EXPECT_EQ(DataBaseLoad::dataFG, decision) << server;
    }
    DataBaseLoad::WeiXinCode = "wx";
    // The Data object is empty here; the record arrives beside it. The player is asked although
    // 1,1,1 is behind the local record in every number, and the code is used up.
    reply("", R"(, "WeixinData": "1,1,1,30,,,")");
    EXPECT_EQ(DataBaseLoad::dataFG, TSFG);
    EXPECT_EQ(DataBaseLoad::WeiXinCode, "");
}

TEST_F(Profile, AServerCopyThatIsAheadInEverythingWinsUnaskedButWipesNoSkins) {
    // Ahead in soap, level and stars, but the record stops before the skins. Those must then stay
    // as they are locally, and so must Magic.
    putOnServer("200,30,9,25,2027-01-04 08:00:00,4_5,1_2_3");
    local.Magic = 7;
    enterHome();
    const Player saved = PlayerUtils::Load();
    EXPECT_EQ(saved.Unlocklevel, 30);
    EXPECT_EQ(saved.Magic, 7);
    EXPECT_EQ(saved.PlayerName, "云");
    EXPECT_THAT(serverRecord(), HasSubstr(",4_5,1_2_3,,2_2E2_2_2,"));
    EXPECT_THAT(archive(), StartsWith("3:100,20,5,"));
    EXPECT_EQ(scenes::loadCount(), 2);
}

TEST_F(Profile, NothingOverwritesTheServerCopyUntilThePlayerKeepsTheLocalOne) {
    // Higher level and more stars but only 50 soap against 100, so neither record wins and the
    // panel opens.
    const std::string record = "50,30,9,25,2027-01-04 08:00:00,4,1_2,148,3_3E3,1";
    putOnServer(record);
    enterHome();
    EXPECT_EQ(textAt(panel + "dataBD/level/levelnum"), "20");
    EXPECT_EQ(textAt(panel + "dataFWQ/soap/soapnum"), "50");
    EXPECT_TRUE(panels::anyOpen()) << "the choice stands over home unseen by the panels";
    // While the question is open a save must not go out, or it would destroy the copy the player
    // may still choose.
    PlayerUtils::playerSaveOnline(local);
    run();
    EXPECT_EQ(serverRecord(), record);

    tap(panel + "dataBD");
    EXPECT_FALSE(ProfileChoice::isOpen());
    EXPECT_FALSE(panels::anyOpen());
    EXPECT_THAT(serverRecord(), StartsWith("100,20,5,"));
    EXPECT_EQ(archive(), "2:" + record);
    // Keeping the local record changes nothing on screen, so home is not loaded again.
    EXPECT_EQ(scenes::loadCount(), 1);
}

TEST_F(Profile, ChoosingTheServerCopyTakesItsSkinsInEverySceneAndReloads) {
    // The skins have gaps: _3 lacks its first slot and 3_4 its third. Each gap is filled with 1,
    // which gives 1_3 and 3_4_1.
    putOnServer("50,30,9,25,2027-01-04 08:00:00,4,1_2,148,_3E3_4,1");
    enterHome();
    tap(panel + "dataFWQ");
    EXPECT_EQ(PlayerUtils::Load().soap, 50);
    EXPECT_THAT(serverRecord(), HasSubstr(",148,1_3E3_4_1,"));
    // Scene numbers count from 1 but slots from 0, so this is the second slot of scene 2, the 4 in
    // 3_4_1.
    EXPECT_EQ(prefs::getInt("Scene2_1"), 4);
    EXPECT_THAT(archive(), StartsWith("1:100,20,5,"));
    EXPECT_EQ(scenes::loadCount(), 2);
}

TEST_F(Profile, AMalformedReplyChangesNothing) {
    // These valid fields come before each fault. If the reply were applied piece by piece, the
    // phone and name would already be set when the fault was met.
    const std::string good = R"("phone": "123", "playername": "x", )";
    for (const char* fault :
         {R"("userdata": "1,2,3")", R"("userdata": "1,two,3,4,,,")", R"("userdata": "1,2,3,4,,,,,1_xE")",
          R"("userdata": "1,2,3,4,,,", "dailytask": "0,0")", R"("dailysigndata": "0,0")", R"("weixintime": "soon")"}) {
        reply(good + fault);
        EXPECT_EQ(DataBaseLoad::UserPhone + DataLoader::playeronline.PlayerName, "") << fault;
        EXPECT_FALSE(Protocal::GetUserData) << fault;
    }
}

TEST_F(Profile, TheServerCopysTaskDateIsKeptAsSentEvenWestOfUtcAndItsTasksNeverGoMissing) {
    // In a POSIX TZ value +8 means eight hours behind UTC. Midnight UTC on 4 January is 16:00 on
    // the 3rd there, so converting the date would shift it by a day.
    const ScopedVariable zone("TZ", "XYZ+8");
    reply(R"("userdata": "1,2,3,4,,,", "dailytasktime": "2027-01-04")");
    EXPECT_EQ(DataLoader::playeronline.dailytasktime, "2027-01-04");
    EXPECT_EQ(DataLoader::playeronline.GetDailyTaskinfo(), "0,0,0,0,0");
    reply(R"("userdata": "1,2,3,4,,,", "dailytask": "1,0,1,0,1")");
    // Without a date in the reply the tasks count as yesterday's, while the tasks themselves are
    // kept.
    EXPECT_EQ(DataLoader::playeronline.dailytasktime, wallclock::now().addDays(-1).toDateText());
    EXPECT_EQ(DataLoader::playeronline.GetDailyTaskinfo(), "1,0,1,0,1");
}

TEST_F(Profile, TheServersClockEndsUnlimitedEnergy) {
    local.InfiniteHeartTime = DateTime(2020, 5, 1, 13);
    reply("", R"(, "time": "2020-05-01 12:00:00")");
    EXPECT_EQ(local.InfiniteHeartTime, DateTime(2020, 5, 1, 13));
    // The end itself already counts as over: at 12:00 the time is kept, at 13:00 exactly it is
    // reset.
    reply("", R"(, "time": "2020-05-01 13:00:00")");
    EXPECT_EQ(local.InfiniteHeartTime, DateTime());
}

TEST_F(Profile, TheUnlimitedEnergyReplyOnlyEverLengthensItAndSkipsAnEndItCannotRead) {
    std::string body;
    const OddServer odd([&](const std::string&) { return OddServer::ok(body); });
    Protocal::URL = odd.url() + "/";
    Protocal::setToken("token");
    const DateTime held(2030, 1, 1, 12);
    // Ends are sent as Unix milliseconds in a string. Only one later than the held 12:00 may
    // replace it; an earlier, unreadable, empty, negative or far too large one leaves it alone.
    const struct {
        std::string time;
        DateTime end;
    } cases[] = {
        {toText(DateTime(2030, 1, 1, 13).unixMilliseconds()), DateTime(2030, 1, 1, 13)},
        {toText(DateTime(2030, 1, 1, 11).unixMilliseconds()), held},
        {"soon", held},
        {"", held},
        {"-1000", held},
        {"999999999999999999", held},
    };
    for (const auto& each : cases) {
        local.InfiniteHeartTime = held;
        body = R"({"Error": 0, "Time": ")" + each.time + R"("})";
        Protocal::GetJiInfiniteTime(60, held);
        run(0.1);
        EXPECT_EQ(local.InfiniteHeartTime, each.end) << each.time;
    }
}

TEST_F(Profile, OverlappingClaimsAreAllGrantedEvenAfterTheHomeSceneIsLeft) {
    enterHome();
    // Energy starts at its limit so that the 5 granted must go beyond it instead of being capped.
    local.energy = local.energy_limit;
    {
        const http::HeldReplies held("save");
        Protocal::MengxinSaveOnlineData("1001_100,1008_5,1018_30", 1);
        // Sent before the first claim is answered. The unknown 9999 and the trailing comma must
        // not spoil the rest: soap ends at 100 + 100 + 7 = 207 and unlimited energy at 30 + 15 =
        // 45 minutes.
        Protocal::MengxinSaveOnlineData("1001_7,9999_1,1018_15,", 2);
        scenes::loadText("Elsewhere", "<scene/>");
        run();
    }
    run();
    const Player saved = PlayerUtils::Load();
    EXPECT_EQ(saved.soap, 207);
    EXPECT_EQ(saved.energy, saved.energy_limit + 5);
    EXPECT_EQ(saved.MengXinFuLi, List<int>({1, 2}));
    EXPECT_NEAR((saved.InfiniteHeartTime - wallclock::now()).totalMinutes(), 45, 0.1);
}

TEST_F(Profile, NoWelcomeGiftIsClaimedWhileTheDiskIsFull) {
    fillDiskWhen([] { return diskIsFull; });
    const std::filesystem::path folder = dataFolder::path() / "save";
    dataFolder::close();
    dataFolder::open(folder);
    enterHome();
    scenes::loadText("Elsewhere", "<scene/>");
    run();
    diskIsFull = true;
    // Gives the save something new to write, so that it runs into the full disk before the claim
    // is made.
    ++local.star;
    PlayerUtils::playerSave(local);
    run();
    Protocal::MengxinSaveOnlineData("1001_100", 1);
    run();
    EXPECT_EQ(local.soap, 100);
    EXPECT_TRUE(local.MengXinFuLi.empty());

    diskIsFull = false;
    Protocal::MengxinSaveOnlineData("1001_100", 1);
    run();
    // Reopening the folder makes the 200 soap come from disk, not from what is still in memory.
    dataFolder::close();
    dataFolder::open(folder);
    EXPECT_EQ(PlayerUtils::Load().soap, 200);
    fillDiskWhen({});
}

TEST_F(Profile, OnlyARepliedTokenReplacesTheOldAndOnlyALoginWithoutACodeSilencesTheClient) {
    std::string body;
    const OddServer odd([&](const std::string&) { return OddServer::ok(body); });
    Protocal::URL = odd.url() + "/";
    const auto answered = [&](const std::string& given, void (*send)()) {
        body = given;
        send();
        run(0.1);
    };
    // answered() takes a plain function pointer, so this lambda may capture nothing and names the
    // global player instead of the fixture's local.
    const auto save = [] { PlayerUtils::playerSaveOnline(DataLoader::player); };
    Protocal::setToken("old");
    // Saves wait for the first profile reply; setting this stands in for it.
    Protocal::GetUserData = true;
    answered(R"({"Error": 0})", save);
    EXPECT_EQ(Protocal::token(), "old");
    answered(R"({"Error": 0, "Token": "new"})", save);
    EXPECT_EQ(Protocal::token(), "new");

    DataBaseLoad::Islogin = true;
    // Error 6 ends the session when it answers LoadProfile below, but not when it answers a save.
    answered(R"({"Error": 6})", save);
    answered("[0]", Protocal::LoginToGS);
    EXPECT_TRUE(DataBaseLoad::Islogin);
    EXPECT_FALSE(Protocal::QDSX);
    answered(R"({"Error": 6})", Protocal::LoadProfile);
    EXPECT_FALSE(DataBaseLoad::Islogin);

    // 0.0 does not count as a code, so this login silences the client and the save after it sends
    // nothing. The array before it was no such answer and left QDSX false.
    answered(R"({"Error": 0.0})", Protocal::LoginToGS);
    const auto sent = odd.requests().size();
    answered("{}", save);
    EXPECT_EQ(odd.requests().size(), sent);
}

TEST_F(Profile, ARefusedRecordIsToldOnceARunAndALostOrUnreadableAnswerIsNot) {
    std::string body;
    const OddServer odd([&](const std::string&) { return body.empty() ? OddServer::hangUp : OddServer::ok(body); });
    Protocal::URL = odd.url() + "/";
    Protocal::setToken("mine");
    Protocal::GetUserData = true;
    const auto save = [&](const std::string& answer) {
        body = answer;
        PlayerUtils::playerSaveOnline(DataLoader::player);
        run(0.1);
    };
    // In turn: a dropped connection, a body that is not JSON, a code sent as a string, and
    // success. None is a refusal the player should hear of.
    for (const char* unheard : {"", "<html>", R"({"Error": "3"})", R"({"Error": 0})"}) save(unheard);
    EXPECT_EQ(prefs::takeNotice(), "");

    save(R"({"Error": 3})");
    EXPECT_THAT(prefs::takeNotice(), HasSubstr("服务器拒绝保存游戏进度"));
    save(R"({"Error": 3})");
    // A refused login shares the once-a-run limit with refused records, so it stays quiet after
    // the notice above.
    body = R"({"Error": 99})";
    Protocal::LoginToGS();
    run(0.1);
    EXPECT_EQ(prefs::takeNotice(), "");
}

TEST_F(Profile, AClaimRefusedForRoomIsToldOnceARunThoughTheRecordsRefusalWasToldBefore) {
    std::string body;
    const OddServer odd([&](const std::string&) { return OddServer::ok(body); });
    Protocal::URL = odd.url() + "/";
    Protocal::setToken("mine");
    Protocal::GetUserData = true;
    int answered = 0;
    const auto claim = [&](const std::string& answer) {
        body = answer;
        Protocal::claim(Protocal::URL_READMAIL, {{"Mailid", 1}, {"Token", Protocal::token()}},
                        [&](const Json&) { ++answered; });
        run(0.1);
    };
    // None of these is a refusal for room: that takes Error 3 and a numeric Full of 1 together.
    for (const char* other :
         {R"({"Error": 3})", R"({"Error": 2, "Full": 1})", R"({"Error": 3, "Full": "1"})", R"({"Error": 0})"})
        claim(other);
    EXPECT_EQ(prefs::takeNotice(), "");

    body = R"({"Error": 3, "Full": 1})";
    PlayerUtils::playerSaveOnline(DataLoader::player);
    run(0.1);
    EXPECT_THAT(prefs::takeNotice(), HasSubstr("服务器拒绝保存游戏进度"));
    // The record's refusal has just been told, yet the claim has a limit of its own and is still
    // announced, once.
    claim(body);
    EXPECT_EQ(prefs::takeNotice(), "服务器存储空间已满，拒绝了这次领取。\n奖励没有发放。");
    claim(body);
    EXPECT_EQ(prefs::takeNotice(), "");
    EXPECT_EQ(answered, 6) << "the claim's own handler hears every outcome";
}

TEST_F(Profile, ARefusedLoginIsToldAndALoginWithoutACodeIsLeftToTheClosedServicesPanel) {
    std::string body = R"({"Tips": 1})";
    const OddServer odd([&](const std::string&) { return OddServer::ok(body); });
    Protocal::URL = odd.url() + "/";
    Protocal::LoginToGS();
    run(0.1);
    EXPECT_TRUE(Protocal::QDSX);
    EXPECT_EQ(prefs::takeNotice(), "");

    // The first login closed the services; this has to be undone before another login can be
    // tried.
    Protocal::QDSX = false;
    body = R"({"Error": 99})";
    Protocal::LoginToGS();
    run(0.1);
    EXPECT_THAT(prefs::takeNotice(), HasSubstr("服务器拒绝了登录"));
    EXPECT_FALSE(DataBaseLoad::IsNet);
}

TEST_F(Profile, TheSpareSessionRequestsSendTheHeldTokenHeedALostSessionAndNeedANetwork) {
    std::string body = "{}";
    const OddServer odd([&](const std::string&) { return OddServer::ok(body); });
    Protocal::URL = odd.url() + "/";
    const auto last = [&] { return odd.requests().empty() ? std::string() : odd.requests().back(); };

    Protocal::setToken("held");
    // With the stored preferences gone, the token in the logout request can only be the one held
    // in memory. The logout then drops it, so the next request no longer carries it.
    prefs::removeAll();
    Protocal::LogoutFromGS();
    run(0.1);
    EXPECT_THAT(last(), HasSubstr("Token=held"));
    Protocal::LoadProfile();
    run(0.1);
    EXPECT_THAT(last(), testing::Not(HasSubstr("held")));

    Protocal::setToken("mine");
    DataBaseLoad::Islogin = true;
    body = R"({"Error": 6})";
    // The same Error 6 is ignored for datatype 2 but ends the login for datatype 1.
    Protocal::DownloadPlayerData(2);
    run(0.1);
    EXPECT_TRUE(DataBaseLoad::Islogin);
    Protocal::DownloadPlayerData(1);
    run(0.1);
    EXPECT_THAT(last(), HasSubstr("datatype=1"));
    EXPECT_FALSE(DataBaseLoad::Islogin);

    body = "{}";
    const auto sent = odd.requests().size();
    http::setOffline(true);
    Protocal::GetOnlineData();
    run(0.1);
    EXPECT_EQ(odd.requests().size(), sent);
    http::setOffline(false);
    Protocal::GetOnlineData();
    run(0.1);
    EXPECT_THAT(last(), HasSubstr("datatype=8"));
}

TEST_F(Profile, ASignedRequestSendsOnlyItsValuesEncrypted) {
    const OddServer odd([](const std::string&) { return OddServer::ok("{}"); });
    // The values of a, b and c are joined with & and encrypted as one text, 1&&x. The empty b
    // keeps its place, the token entry adds nothing, and no field name is sent.
    HttpAPI::PostBySign(odd.url(), {{"token", ""}, {"a", 1}, {"b", ""}, {"c", "x"}}, [](const Json&) {});
    run(0.1);
    EXPECT_THAT(odd.requests().at(0), testing::EndsWith("\r\nToken=" + HttpAPI::Encrypt("1&&x", Settings::DESKey)));
}

}  // namespace
