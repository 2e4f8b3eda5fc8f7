/*
 * Drives the festival pop-up and its node claims, first by handing replies straight to the
 * handlers, then through a running game against a local server. The fixture brings the player home
 * at level 41, and comeHomeAt moves the level on through both saves, so that the next drawing asks
 * for a node now reached. The tests share the global player, the heartbeat record and the
 * CATETANCHU preference, which is set to 1 again where the pop-up itself has to show another time.
 * Payments are checked as differences from a coin count taken before the step under test.
 */
#include <gmock/gmock.h>

#include "../support/ExpectedErrors.h"
#include "LostAnswer.h"
#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/festival/GourmetFestival.h"
#include "net/protocal/Festival.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "server/Database.h"
#include "server/Server.h"
#include "store/rewards/RewardPictures.h"
#include "support/OddServer.h"
#include "support/StandIn.h"

namespace {

// Works on the handlers alone, with no server behind them. Three claims followed by three equal
// replies must raise the coins by 40, not 120, both in the live player and in the save on disk.
TEST(FestivalReplies, AClaimIsGrantedOnceWhereverItLandsAndABadDateKeepsTheState) {
    DataLoader::loadWithoutScene();
    const int coins = DataLoader::player.soap;
    for (int claim = 0; claim < 3; ++claim) Protocal::GetActivityheartbeatReward(3);
    for (int reply = 0; reply < 3; ++reply)
        Protocal::OnGetActivityheartbeatReward(Json::parse(R"({"Error": 0, "Data": "1001_40"})"));
    EXPECT_EQ(DataLoader::player.soap, coins + 40);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 40);
    EXPECT_EQ(DataBaseLoad::_Heartbeatinfo.Is_reward, 1);
    EXPECT_EQ(Protocal::_HeartbeatReward, -1);

    DataBaseLoad::_Heartbeatinfo.Level = 4;
    // Gathers the warnings of both replies below. The count of one at the end shows that the
    // unreadable date warns and the empty one does not.
    const ExpectedErrors expected;
    // The level of 9 is well formed, but a record is taken whole or not at all, so the bad date
    // beside it keeps Level at 4.
    Protocal::OnActivityheartbeat(Json::parse(R"({"Error": 0, "Data": [{"level": 9, "endtime": "soon"}]})"));
    EXPECT_EQ(DataBaseLoad::_Heartbeatinfo.Level, 4) << "the old record stays";
    Protocal::OnActivityheartbeat(Json::parse(R"({"Error": 0, "Data": [{"level": 2, "step": 1, "endtime": ""}]})"));
    EXPECT_EQ(DataBaseLoad::_Heartbeatinfo.Level, 2);
    EXPECT_EQ(DataBaseLoad::_Heartbeatinfo.Endtime, DateTime()) << "an empty date is none";
    EXPECT_EQ(expected.warnings.size(), 1u);
}

/// A player who comes home at level 41, and later after three more won levels.
class FestivalAtHome : public testing::Test {
protected:
    // The server has to be running before the game is built, because the game is given its
    // address. The member order below ensures this, and also that the game is destroyed first.
    FestivalAtHome()
        // The cash activity's red packet would come first.
        : server(std::in_place, standInOptions(dataFolder::path() / "festival.db", R"({"activities": {"cash": []}})")),
          game({.server = server->url()}) {
        // The preference is set before the home scene is entered, as the pop-up decides on entry
        // whether to show itself.
        game.run("save 41 7\npref catetanchu 1\nhome\nwait 3");
    }
    // Brings the player home again at `level`. The level goes to the live player, the local save
    // and the server's record, and the second's wait lets the online save arrive before the home
    // scene asks for the festival's state, which the server works out from its records. The last
    // wait leaves time for the reply and the drawing.
    void comeHomeAt(int level) {
        DataLoader::player.Unlocklevel = level;
        PlayerUtils::playerSave(DataLoader::player);
        PlayerUtils::playerSaveOnline(DataLoader::player);
        game.run("wait 1");
        enterHome(game);
        game.run("wait 3");
    }

    std::optional<server::Server> server;
    Driver game;
};

TEST_F(FestivalAtHome, ThreeWinsLaterTheRingStandsOnPlateOneAndNodeOneIsPaidOnce) {
    game.run("until GourmetFestivalTanChuUI\ntap GourmetFestivalTanChuUI/Close\nwait 1");
    comeHomeAt(41);
    game.run("expect not GourmetFestivalTanChuUI");  // It has shown itself today.
    prefs::setInt(SaveKeys::CATETANCHU, 1);
    comeHomeAt(41);  // The server counts from the first record it has.
    game.run("expect GourmetFestivalTanChuUI\nexpect step = 3\ntap GourmetFestivalTanChuUI/Close\nwait 1");
    const int coins = DataLoader::player.soap;
    prefs::setInt(SaveKeys::CATETANCHU, 1);
    // Level 44 is three wins past the 41 the server counts from, which uses up the step of 3 shown
    // before and passes the first node.
    comeHomeAt(44);
    game.run("until getProp\nexpect getProp//Title = 心跳100步奖励\ntap getProp//Take\nwait 2");
    EXPECT_EQ(DataLoader::player.soap, coins + 200);
    // The ring is placed 14 units below the plate's own anchor, so the two positions are compared
    // with that offset.
    EXPECT_EQ(game.find("Image/guangquan")->anchoredPosition(),
              game.find("Food/plate1")->anchoredPosition() - Vec2(0, 14));
    game.run("tap GourmetFestivalTanChuUI/Close\nwait 1");
    // Without this the pop-up would stay away for the day, and the missing reward would prove
    // nothing about the node.
    prefs::setInt(SaveKeys::CATETANCHU, 1);
    comeHomeAt(44);
    game.run("expect GourmetFestivalTanChuUI\nwait 2\nexpect not getProp\nexpect Food/plate0/empty");
    EXPECT_EQ(DataLoader::player.soap, coins + 200);
}

TEST_F(FestivalAtHome, OneNodeClaimIsOutAtATimeHoweverManyPlatesThePopUpHasPassed) {
    game.run("until GourmetFestivalTanChuUI\ntap GourmetFestivalTanChuUI/Close\nwait 1");
    comeHomeAt(41);
    const int coins = DataLoader::player.soap;
    {
        // While this lives, the claim's reply is held back, so the two homecomings below both draw
        // with the first claim still unanswered. It goes out of scope before the reward is
        // awaited, which lets the reply through.
        const http::HeldReplies held("activityheartbeat");
        comeHomeAt(44);
        comeHomeAt(44);
        EXPECT_EQ(http::underWay(), 1u) << "each drawing asks for the node again, and one claim is out";
    }
    game.run("until getProp\ntap getProp//Take\nwait 2");
    EXPECT_EQ(DataLoader::player.soap, coins + 200);
    // One more drawing after the payment shows that the second homecoming left no claim waiting to
    // be paid later.
    comeHomeAt(44);
    game.run("wait 2\nexpect not getProp");
    EXPECT_EQ(DataLoader::player.soap, coins + 200);
}

TEST_F(FestivalAtHome, ADrawingClaimsOnceForEachPlatePassedOneAfterAnotherAndIsPaidOnce) {
    game.run("until GourmetFestivalTanChuUI\ntap GourmetFestivalTanChuUI/Close\nwait 1");
    // Taken while the scene stands, so that the test can redraw the festival directly without
    // going home again.
    const Ref<GourmetFestival> festival = GourmetFestival::current();
    // Pays every claim, as a server might that took no note of repeats.
    const OddServer paying([](const std::string& request) {
        return OddServer::ok(request.find("activityheartbeat") != std::string::npos
                                 ? R"({"Error": 0, "Data": "1001_40"})"
                                 : R"({"Error": 0})");
    });
    // Counts the claims among all requests the server has received so far. The count is never
    // reset, so the expected numbers in the loop are running totals.
    const auto claims = [&] {
        return std::ranges::count_if(paying.requests(), [](const std::string& request) {
            return request.find("activityheartbeat") != std::string::npos;
        });
    };
    // The address is kept so that the fixture's own server can be put back at the end, before
    // `paying` is destroyed.
    const std::string sound = Protocal::URL;
    Protocal::URL = paying.url() + "/";
    const int coins = DataLoader::player.soap;
    const ExpectedErrors expected;  // The ring has no place past the last plate.
    // Ten plates: at level 12 all ten are passed.
    for (const auto& [level, sent] : {std::pair{3, 3}, std::pair{12, 13}}) {
        DataBaseLoad::_Heartbeatinfo.Level = level;
        {
            // Holding the first reply shows that the claims queue up: the next one goes out only
            // after the one before it is answered.
            const http::HeldReplies held("activityheartbeat");
            festival->GourmetFestivalTanChu();
            game.wait(0.5);
            EXPECT_EQ(http::underWay(), 1u) << "one claim out at a time";
        }
        game.wait(2);
        EXPECT_EQ(claims(), sent) << level;
        // Taking the one reward and then finding no other shows that the further paid answers of
        // this drawing add no pop-up.
        game.run("until getProp\ntap getProp//Take\nwait 1.5\nexpect not getProp");
    }
    Protocal::URL = sound;
    // Thirteen answers of 40 coins arrive, but each of the two drawings pays once: 2 * 40 = 80.
    EXPECT_EQ(DataLoader::player.soap, coins + 80) << "one payment for each drawing";
}

TEST_F(FestivalAtHome, APlatesPreviewShowsEachCountBareAndPicturesOnlyCoinsBoostersAndEnergy) {
    game.run("until GourmetFestivalTanChuUI\nwait 1.5");
    struct Line {
        std::string picture, count;
        bool operator==(const Line&) const = default;
    };
    // Taps a full plate, reads the picture and count of each line in the named panel, and taps
    // outside to close it for the next call. The caller names the panel because it depends on the
    // plate: here plate 2 opens the left one, plates 1 and 5 the right one.
    const auto preview = [&](const char* plate, const char* panel) {
        game.run(fmt::format("tap Food/{}/full\nwait 0.3", plate));
        std::vector<Line> lines;
        for (const Ref<Object>& line : game.find(fmt::format("{}/Mask/content", panel))->children())
            lines.push_back({line->at<Image>("Image")->sprite.name(), line->at<Text>("num")->text});
        game.run("tap Image/PauseUIFestivalJiangli\nwait 0.3");
        return lines;
    };
    const auto picture = [](RewardSlot slot) { return RewardPictures::propsp(slot).name(); };
    EXPECT_EQ(preview("plate2", "JiangliFestivalLeft"),
              (std::vector<Line>{{picture(RewardSlot::Coins), "300"}, {picture(RewardSlot::SingleBoom), "1"}}));
    EXPECT_EQ(preview("plate1", "JiangliFestivalRight"), (std::vector<Line>{{picture(RewardSlot::Energy), "5"}}));
    // This reward is none of the kinds with a picture of their own, so the general parcel stands
    // in for it, still with its plain count.
    EXPECT_EQ(preview("plate5", "JiangliFestivalRight"),
              (std::vector<Line>{{Sprite::load("Reward/parcel").name(), "60"}}));
}

TEST_F(FestivalAtHome, AClaimThatFailsLeavesTheWayFreeForTheNextDrawing) {
    game.run("until GourmetFestivalTanChuUI\ntap GourmetFestivalTanChuUI/Close\nwait 1");
    comeHomeAt(41);
    const int coins = DataLoader::player.soap;
    // Offline, the claim fails without reaching the server. Nothing may stay under way afterwards,
    // since a claim still marked as out would hold back the one that the homecoming at 44 sends.
    http::setOffline(true);
    Protocal::GetActivityheartbeatReward(1);
    game.run("wait 1");
    EXPECT_EQ(http::underWay(), 0u);
    EXPECT_EQ(DataLoader::player.soap, coins);
    http::setOffline(false);
    comeHomeAt(44);
    game.run("until getProp\ntap getProp//Take\nwait 2");
    EXPECT_EQ(DataLoader::player.soap, coins + 200);
}

TEST_F(FestivalAtHome, ANodeWhoseAnswerWasLostIsPaidOnceByTheNextDrawing) {
    game.run("until GourmetFestivalTanChuUI\ntap GourmetFestivalTanChuUI/Close\nwait 1");
    comeHomeAt(41);
    Player& player = DataLoader::player;
    const int coins = player.soap;
    // The name must match the key under which the game keeps the open claim, or open() would be
    // false throughout and the test would check nothing.
    LostAnswer node("festival 32");
    // The homecoming at 44 is what raises the claim; its name can be read only while the reply is
    // held, because a settled claim is removed from the preferences.
    node.send("activityheartbeat", [&] { comeHomeAt(44); });
    game.run("until getProp\ntap getProp//Take\nwait 2");
    ASSERT_EQ(player.soap, coins + 200);
    EXPECT_FALSE(node.open());
    // `player` refers to the live global, so this takes the 200 coins back and reopens the claim
    // under its old name. The next drawing must send that claim again and be paid once.
    node.forget(player.soap, coins);
    comeHomeAt(44);
    game.run("until getProp\ntap getProp//Take\nwait 2");
    EXPECT_EQ(player.soap, coins + 200);
    EXPECT_FALSE(node.open());
    comeHomeAt(44);
    game.run("wait 2\nexpect not getProp");
    EXPECT_EQ(player.soap, coins + 200);
}

}  // namespace

namespace {

TEST_F(FestivalAtHome, ARingPastTheTrackIsClampedAndSaysSoAndAPlateWithoutARewardPreviewsAnEmptyList) {
    game.run("until GourmetFestivalTanChuUI\ntap GourmetFestivalTanChuUI/Close\nwait 1");
    const Ref<GourmetFestival> festival = GourmetFestival::current();
    ASSERT_TRUE(festival);
    {
        const ExpectedErrors expected;
        // The true record is put back right after the drawing, since the ring's place and the
        // warning are fixed by then.
        const ActivityHeartBeat kept = DataBaseLoad::_Heartbeatinfo;
        // Level 12 lies past the ten plates, so the ring is held at the last entry of GuangquanPos
        // and the warning names plate 12.
        DataBaseLoad::_Heartbeatinfo.Level = 12;
        DataBaseLoad::_Heartbeatinfo.Is_reward = 10;
        festival->GourmetFestivalTanChu();
        DataBaseLoad::_Heartbeatinfo = kept;
        EXPECT_EQ(festival->GourmetFestivalTanChuUI->at("Image/guangquan")->anchoredPosition(),
                  festival->GuangquanPos.last());
        EXPECT_THAT(expected.warnings, testing::Contains(testing::HasSubstr("plate 12")));
    }
    // Past the last plate the count of levels to the next gives way to the finished track's line.
    const Ref<Object> line = festival->GourmetFestivalTanChuUI->at("Image/backgroud");
    EXPECT_TRUE(line->at("Finished")->active());
    EXPECT_FALSE(line->at("remainstep")->active());
    prefs::setInt(SaveKeys::CATETANCHU, 1);
    // Back at level 0 the same objects must switch over again, so a drawing has to set both lines
    // and not just turn one on.
    DataBaseLoad::_Heartbeatinfo.Level = 0;
    festival->GourmetFestivalTanChu();
    EXPECT_FALSE(line->at("Finished")->active());
    EXPECT_TRUE(line->at("remainstep")->active());
    game.run("wait 0.5\ntap Food/plate8/full\nwait 0.5\nexpect JiangliFestivalLeft");
    // The panel still opens for a plate without a reward. It has no lines, and the content keeps a
    // height of 20 rather than that of an earlier preview.
    EXPECT_EQ(festival->JiangliFestivalLeft->at("Mask/content")->childCount(), 0);
    EXPECT_EQ(festival->JiangliFestivalLeft->at("Mask/content")->size().y, 20);
}

}  // namespace
