/*
 * Checks how a player is loaded from prefs, repaired, saved and written as the server's text. The
 * tests put raw values under the prefs keys or change a `Player`, run a load, save or booster
 * call, and compare fields, keys and logged warnings. The clock is pinned before each test, as
 * default times, expiries and daily resets depend on it, so time moves by explicit jumps.
 */
#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "engine/storage/Prefs.h"
#include "support/ExpectedErrors.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class PlayerSave : public testing::Test {
protected:
    PlayerSave() { wallclock::pin(now); }

    // Two minutes before midnight, so a jump of 180 seconds is enough to reach the next day.
    const DateTime now{2027, 1, 4, 23, 58};
};

}  // namespace

TEST_F(PlayerSave, ANewcomerGetsTheDefaultsAndKeepsTheDrawnName) {
    DataLoader::reloadPlayer();
    const Player first = DataLoader::player;
    EXPECT_EQ(first.ToSaveString(), "0,1,0,25,2027-01-04 23:58:00,1,,148_149_150_151_152_153_154,,1_2_3_4_5_6_7_8");
    EXPECT_EQ(first.energy_limit, 25);
    EXPECT_TRUE(first.is_comp_EndDB && first.is_comp_NewDB);
    EXPECT_EQ(prefs::getString("DAILYTASKSDATA"), "1,0_0,0_0,0_0,0_0,0");
    EXPECT_EQ(prefs::getString("DAILYSIGNDATA"), "0,0,0,0,0,0,0");
    EXPECT_EQ(prefs::getString("IFINITEHEARTTIMEDATA"), "1900-01-01 00:00:00");
    EXPECT_THAT(first.PlayerName, testing::MatchesRegex("Player[0-9]{4}"));

    // A second load must find the name and head of the first one in the prefs, not draw new ones.
    DataLoader::reloadPlayer();
    EXPECT_EQ(DataLoader::player.PlayerName, first.PlayerName);
    EXPECT_EQ(DataLoader::player.Head, first.Head);
}

TEST_F(PlayerSave, EncodedFieldsComeBackAsTheyWere) {
    Player saved = PlayerUtils::Load();
    // Empty has to stay empty: a newcomer starts with mission 1, and that default must not come
    // back in place of a saved empty list.
    saved.Mission = {};
    saved.MengXinFuLi = {-1, 3};
    saved.is_comp_NewDB = false;
    saved.DailyTasks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    saved.DailySign.Day_seven = "2";
    saved.InfiniteHeartTime = now.addHours(1);
    // The slashes and the percent signs test the escaping. Decoded once too often, `100%2F%` would
    // come back as `100/%`.
    saved.IosReceipt = {"/a/b", "100%2F%"};
    saved.MyTimeLimitedProps = {{11, now}, {18, now.addMinutes(5)}, {12, now.addSeconds(1)}};
    PlayerUtils::playerSave(saved);

    const Player loaded = PlayerUtils::Load();
    EXPECT_THAT(loaded.Mission, IsEmpty());
    EXPECT_EQ(loaded.GetMengxinFuliInfo(), "-1_3");
    EXPECT_FALSE(loaded.is_comp_NewDB);
    EXPECT_EQ(loaded.DailyTasks.CostHeart, 5);
    EXPECT_EQ(loaded.GetDailyTaskinfo(), "2,6,4,10,8");
    EXPECT_EQ(loaded.GetDailySigninfo(), "0,0,0,0,0,0,2");
    EXPECT_EQ(loaded.InfiniteHeartTime, saved.InfiniteHeartTime);
    EXPECT_EQ(loaded.IosReceipt, saved.IosReceipt);
    // The unit that expires at `now` is dropped on load. The others keep their saved order, though
    // the second one expires sooner.
    EXPECT_THAT(loaded.MyTimeLimitedProps, ElementsAre(saved.MyTimeLimitedProps[1], saved.MyTimeLimitedProps[2]));
    // `PropsIndex` is a position in the loaded list: unit 12 was saved at 2 and stands at 1 once
    // the expired one is gone.
    EXPECT_EQ(loaded.timeLimitedPropsList.Six.first().PropsIndex, 1);
}

TEST_F(PlayerSave, ADamagedValueCostsNothingButItself) {
    prefs::setInt("GOLDDATA", 640);
    prefs::setString("TASKDONEDATA", "1_x_3");
    prefs::setString("NEWTASKDATA", "0_3");
    prefs::setString("ENERGYDATA", "lots");
    prefs::setString("ENERGYRECOVERYTIMEDATA", "20#7");
    prefs::setString("DAILYTASKSDATA", "1,1_2");
    prefs::setString("DAILYSIGNDATA", "1,1");
    // The first entry has no readable date and is dropped; the second, with its slashed date,
    // survives and is the one `BoomHv` counted below.
    prefs::setString("TIMELIMITEDPROPSDATA", "11_never,13_2027/1/9");
    prefs::setString("LoginTime", "yesterday");

    ExpectedErrors log;
    DataLoader::reloadPlayer();
    const Player& player = DataLoader::player;
    EXPECT_EQ(player.soap, 640);
    EXPECT_THAT(player.CurMission, ElementsAre(1, 3));
    EXPECT_THAT(player.NewTaskList, IsEmpty());
    EXPECT_EQ(player.energy, 25);
    EXPECT_EQ(player.energy_recovery, now.toText());
    EXPECT_EQ(boosterStock::total(player, BoosterKind::BoomHv), 1);
    EXPECT_THAT(log.errors, IsEmpty());
    // One warning for each of seven keys and no more. `NEWTASKDATA` is not among them: its `0_3`
    // loads as an empty list without a word.
    EXPECT_THAT(log.warnings,
                UnorderedElementsAre(HasSubstr("TASKDONEDATA"), HasSubstr("ENERGYDATA"), HasSubstr("ENERGYRECOVERY"),
                                     HasSubstr("DAILYTASKSDATA"), HasSubstr("DAILYSIGNDATA"),
                                     HasSubstr("TIMELIMITEDPROPSDATA"), HasSubstr("LoginTime")));
}

TEST_F(PlayerSave, TheServerFormRunsAheadOfACompletedTask) {
    GameTables::MySceneData = {{1, {1, 1, 2}}, {2, {1, 1}}};
    GameTables::MyData = {std::make_shared<Plat>(Plat{.furnitureunlock = -1}),
                          std::make_shared<Plat>(Plat{.furnitureunlock = 40})};
    Player player{.soap = 120, .energy = 25, .star = 4, .Unlocklevel = 35, .Mission = {2, 8}, .CurMission = {1}};
    player.energy_recovery = "T";
    player.FurnitureGet = {148};
    // The completed task leaves the missions, joins the done list and brings its furniture: task 2
    // gives `8`, `1_2` and `148_40`. -1 and the already done 1 change nothing, while 0 and 500
    // have no table row and so add no furniture.
    const std::pair<int, std::string> cases[] = {
        {-1, "2_8,1,148"}, {0, "2_8,1_0,148"}, {1, "2_8,1,148"}, {2, "8,1_2,148_40"}, {500, "2_8,1_500,148"}};
    for (const auto& [completed, lists] : cases) {
        // One player serves all the cases, so `ToSaveString` must leave its lists alone: had case
        // 2 stuck, 500 would start from mission 8 alone.
        player.CompleteTaskId = completed;
        EXPECT_EQ(player.ToSaveString(), "120,35,4,25,T," + lists + ",1_1_2E1_1,");
    }
}

TEST_F(PlayerSave, DailyKeysAreResetOnceOnALaterDay) {
    const auto resetsAfter = [](double seconds) {
        prefs::setInt("jiubatanchu", 2);
        prefs::setInt("XUBUDATA", 3);
        wallclock::jump(seconds);
        DataLoader::reloadPlayer();
        return prefs::getInt("jiubatanchu") == 1 && prefs::getInt("XUBUDATA") == 0;
    };
    // Not a daily key: it must still be 2 after the reset.
    prefs::setInt("tourdog", 2);
    EXPECT_FALSE(resetsAfter(0));
    EXPECT_TRUE(resetsAfter(180));
    EXPECT_FALSE(resetsAfter(20 * 3600));
    // The jumps add up: 00:01 on the 5th, 20:01 the same day, then 20:01 on the 2nd. An earlier
    // day resets nothing, yet it is stored as the new `LoginTime`.
    EXPECT_FALSE(resetsAfter(-3 * 86400));
    EXPECT_EQ(prefs::getString("LoginTime"), "2027-01-02");
    EXPECT_EQ(prefs::getInt("tourdog"), 2);
}

TEST_F(PlayerSave, DoneTasksAndBaseSkinsAreOwned) {
    GameTables::MyTaskData = {{.Id = 1, .FurnitureId = -1}, {.Id = 2, .FurnitureId = 9}, {.Id = 3, .FurnitureId = 4}};
    GameTables::MyRoomSkinInfo = {{.id = 1, .skinsort = 1}, {.id = 2, .skinsort = 2}, {.id = 3, .skinsort = 1}};
    prefs::setString("TASKDONEDATA", "1_2_77");
    prefs::setString("FURNITUREGETIDDATA", "9");
    prefs::setString("ROOMSKINGETIDDATA", "1");
    DataLoader::reloadPlayer();
    DataLoader::CheckRoomskinLost();
    // Task 1 adds its -1, task 2's 9 is owned already and not doubled, 77 has no table row, and
    // task 3 isn't done, so 4 stays out.
    EXPECT_EQ(prefs::getString("FURNITUREGETIDDATA"), "9_-1");
    // Skin 3 is added for its `skinsort` of 1; skin 2, of sort 2, is not.
    EXPECT_EQ(prefs::getString("ROOMSKINGETIDDATA"), "1_3");
}

TEST_F(PlayerSave, BoostersAreSpentEarliestExpiryFirstAndPermanentOnesLast) {
    Player player{.Magic = 1};
    boosterStock::grantTimed(player, BoosterKind::Magic, 1, 60);
    // Granted last but due first, at 00:28, so the first spend takes this one and leaves the unit
    // of 00:58.
    boosterStock::grantTimed(player, BoosterKind::Magic, 1, 30);
    boosterStock::spend(player, BoosterKind::Magic);
    EXPECT_EQ(prefs::getString("TIMELIMITEDPROPSDATA"), "11_2027-01-05 00:58:00");
    boosterStock::spend(player, BoosterKind::Magic);
    EXPECT_EQ(player.Magic, 1);
    boosterStock::spend(player, BoosterKind::Magic);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs::getInt("MAGICCOUNTDATA", -1), 0);
}

TEST_F(PlayerSave, ASweepTakesOnlyTheExpiredUnitsOfItsKinds) {
    Player player;
    for (BoosterKind kind : {BoosterKind::PropLv1, BoosterKind::Six, BoosterKind::PropLv2})
        boosterStock::grantTimed(player, kind, 1, 1);
    boosterStock::grantTimed(player, BoosterKind::PropLv1, 1, 10);
    const List<BoosterKind> hammers = {BoosterKind::PropLv1, BoosterKind::PropLv2};
    wallclock::jump(60);
    // A unit still stands at the very second of its expiry, 60 seconds on; one second later the
    // sweep takes it.
    EXPECT_FALSE(boosterStock::sweepExpired(player, hammers));
    wallclock::jump(1);
    EXPECT_TRUE(boosterStock::sweepExpired(player, hammers));
    // `Six` has expired too but wasn't asked for, so it stays at 0, and the ten-minute `PropLv1`
    // moves from 3 to 1.
    EXPECT_EQ(player.MyTimeLimitedProps.size(), 2);
    EXPECT_EQ(player.timeLimitedPropsList.PropLv1.first().PropsIndex, 1);
}
