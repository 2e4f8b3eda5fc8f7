/*
 * Drives the achievements panel and the room harvests that its claims start, by scripted taps on a
 * DailyRun, then compares the live player, the saved one and Protocal::ShouCaiObjlist. A claim is
 * sent as a save request; once its answer has come, the reward pop-up is taken and the region's
 * room has a harvest under way. Held replies keep a request unanswered until their block ends,
 * which leaves room for a second tap or a look at the prefs in between. The last three tests build
 * no DailyRun and check plain calculations.
 */
#include "DailyRun.h"
#include "daily/achievements/AchievementsPanel.h"
#include "daily/achievements/RoomHarvest.h"
#include "daily/achievements/ShouCiaTimeCout.h"
#include "drive/Home.h"
#include "drive/Targets.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/Harvests.h"
#include "platform/DataBaseLoad.h"

namespace {

TEST(Achievements, AClaimPaysOnceOpensTheNextRegionAndStartsItsRoomsHarvest) {
    DailyRun run;
    const int coins = run.player.soap;
    run.game.run(
        "expect Stars/UI_idle\ntap ChengJiu\nwait 1\nexpect 1//baifenbi = 100%\nexpect 2//lock\nexpect not 2//JIndu");
    {
        // The second tap lands while the first claim is still unanswered. Were it sent and paid as
        // well, the sum below would be coins + 600 instead of coins + 300.
        const http::HeldReplies held("save");
        run.game.run("tap 1//reward\nwait 0.1\ntap 1//reward\nwait 0.5");
    }
    run.game.run("wait 1\nexpect getProp//Title = 成就奖励\ntap getProp//Take\nwait 2");
    // Card 1 now counts down to its harvest and the second region has become current at 0%, so its
    // gift answers with the notice to finish tasks first.
    run.game.run(
        "expect 1//jiangli_F\nexpect 1//time\nexpect 2//baifenbi = 0%\ntap 2//lihe\nexpect "
        "MengxinDuihuan/MengxinDuihuan = 请完成家装任务!");
    EXPECT_EQ(run.player.soap, coins + 300);
    EXPECT_EQ(run.player.Achievement, 1);
    // Load reads the stored record, so this shows that the claim was saved and not just counted in
    // memory.
    EXPECT_EQ(PlayerUtils::Load().Achievement, 1);
    ASSERT_TRUE(Protocal::ShouCaiObjlist);
    EXPECT_EQ(Protocal::ShouCaiObjlist->size(), 1);
    EXPECT_EQ(Protocal::ShouCaiObjlist->first().roomID, 1);
    run.game.run("tap ChengJiu\nwait 1\nexpect not chengJiuObj\nexpect not Stars/UI_idle");
}

TEST(Achievements, OpenAndRebuildAtTheFirstCardWithoutSliding) {
    DailyRun run;
    // Fetched before the panel opens, so that its place can be read as early as 0.05 seconds after
    // the tap; a slide would show as a difference one second later.
    const Ref<Object> content = home().achievements().chengJiuObj->at("top/content");
    run.game.run("tap ChengJiu\nwait 0.05");
    const Vec3 opened = content->localPosition();
    run.game.run("wait 1");
    EXPECT_EQ(content->localPosition(), opened);
    // Scrolled down the list, as a reply rebuilds it.
    run.game.run("drag 540 700 540 1300 0.3\nwait 0.05");
    // Without a drag that really moved the list, the last check would hold even if the rebuild
    // left the list where it was.
    ASSERT_NE(content->localPosition(), opened);
    home().achievements().ShowChengJiuOpen();
    run.game.run("wait 0.05");
    EXPECT_EQ(content->localPosition(), opened);
}

TEST(Achievements, EveryRoomsCardIsInViewDownToTheSkirting) {
    DailyRun run;
    run.game.run("tap ChengJiu\nwait 1");
    const Ref<Object> list = home().achievements().chengJiuObj->at("top");
    // Takes the list's screen position as its middle and y as growing upwards, so half the height
    // below it is the lower edge.
    const float listBottom = targets::screenPosition(*list).y - list->rect().size().y / 2;
    // Starts at the full screen height, so that the first card takes its place.
    float lowest = 1920;
    int cards = 0;
    for (const Ref<Object>& card : list->at("content")->children()) {
        const float middle = targets::screenPosition(*card).y;
        EXPECT_GT(middle, listBottom) << card->at<Text>("bk/Name")->text;
        lowest = std::min(lowest, middle);
        ++cards;
    }
    // Also guards the loop, which would check nothing on an empty list.
    EXPECT_EQ(cards, 5);
    // Down into the bottom fifth of the screen, with no bare wall below.
    EXPECT_LT(lowest, 1920 / 5);
}

TEST(Achievements, TheBackKeyTakesTheHelpBackToThePanelAndThenClosesIt) {
    DailyRun run;
    run.game.run("tap ChengJiu\nwait 1\ntap Achievements//Help\nwait 1\nback\nwait 1");
    run.game.run("expect not ChengJiuHelp\nexpect chengJiuObj\nback\nwait 1\nexpect not chengJiuObj");
    EXPECT_FALSE(home().notices().needsAnswer()) << "no pop-up, such as the one to leave the game, opened";
}

TEST(Achievements, WithEveryRegionClaimedNoneIsCurrent) {
    DailyRun run;
    // Achievement counts the claimed regions, so the number of regions leaves none to come. It is
    // written straight into the record, and CheckStarState then brings the star into line.
    run.player.Achievement = DataLoader::MyRegionData.size();
    home().achievements().CheckStarState();
    run.game.run("expect Stars/UI_idle_normal\nexpect not Stars/UI_idle\ntap ChengJiu\nwait 1");
    // Both ends of the list of five are looked at: "lock", for instance, must be missing from
    // cards 1 and 5.
    for (const char* part : {"lock", "reward", "lihe", "JIndu"}) {
        run.game.run(fmt::format("expect not top/content/1/bk/{0}\nexpect not top/content/5/bk/{0}", part));
    }
}

TEST(Achievements, AClaimWithoutAServerChangesNothing) {
    DailyRun run;
    const int coins = run.player.soap;
    // The server goes after the login, which needed it, so the claim is the request that finds no
    // answer. The reward button has to stay for another try.
    run.server.reset();
    run.game.run("tap ChengJiu\nwait 1\ntap 1//reward\nwait 2\nexpect 1//reward\nexpect not getProp");
    EXPECT_EQ(run.player.soap, coins);
    EXPECT_EQ(run.player.Achievement, 0);
}

TEST(Achievements, AClaimKeepsItsNameInTheSaveUntilItsRewardIsSaved) {
    DailyRun run;
    // The key is "OpenClaim." followed by the text that claimName is given for the same claim.
    const char* key = "OpenClaim.achievement 客厅";
    run.game.run("tap ChengJiu\nwait 1");
    std::string name;
    {
        const http::HeldReplies held("save");
        run.game.run("tap 1//reward\nwait 0.5");
        // Read while the reply is held, because the key is gone once the reward is in.
        name = prefs::getString(key);
        EXPECT_EQ(name.size(), 32);
        EXPECT_EQ(Protocal::claimName("achievement 客厅"), name) << "a claim sent again goes under the same name";
    }
    run.game.run("wait 1\nexpect getProp//Title = 成就奖励\ntap getProp//Take\nwait 1");
    EXPECT_FALSE(prefs::has(key));
    EXPECT_NE(Protocal::claimName("achievement 客厅"), name);
}

TEST(RoomHarvest, RipensWithinAFrameCollectsOnceAndGrowsAgain) {
    DailyRun run;
    // The last tap on ChengJiu closes the panel again, so the next script can look at the home's
    // tips before it reopens it.
    run.game.run("tap ChengJiu\nwait 1\ntap 1//reward\nwait 1\ntap getProp//Take\nwait 2\ntap ChengJiu\nwait 1");
    // With the doubling offer off, a collection pays at once instead of asking about an advert.
    DataBaseLoad::IsGGchengjiudouble = false;
    // A copy, since collecting puts a new harvest in the list, whose reward may differ from the
    // one paid.
    const ShouCaiObj grown = Protocal::ShouCaiObjlist->first();
    const int coins = run.player.soap;
    run.game.run(
        "expect not shouCaiTips\ntap ChengJiu\nwait 1\ntap 1//jiangli_F\nexpect MengxinDuihuan/MengxinDuihuan = "
        "时间未到呦!");
    // 43200 seconds are 12 hours. The panel stays open meanwhile, so the card has to turn ripe by
    // itself.
    run.game.run("clock +43200\nwait 0.05\nexpect 1//jiangli_T\nexpect not 1//time");
    run.game.run(
        "tap ChengJiu\nwait 1\nexpect shouCaiTips\nexpect Stars/UI_idle\ntap ChengJiu\nwait 1\nexpect not shouCaiTips");
    {
        const http::HeldReplies held("fangjianchanchu");
        run.game.run("tap 1//jiangli_T\nwait 0.1\ntap 1//jiangli_T");
    }
    run.game.run("wait 2\nexpect 1//jiangli_F\nexpect 1//time");
    // Splits a reward such as "1001_40" into the id "1001" and the count 40: four characters, the
    // underscore at index 4, and the number from index 5.
    const auto [id, count] = std::pair{grown.reWard.substr(0, 4), std::stoi(grown.reWard.substr(5))};
    // Item 1001 is paid as soap; another item must leave the soap as it was.
    if (id == "1001")
        EXPECT_EQ(run.player.soap, coins + count);
    else
        EXPECT_EQ(run.player.soap, coins);
    EXPECT_GT(Protocal::ShouCaiObjlist->first().endTime, wallclock::now());
}

TEST(RoomHarvest, ADoublingAdvertDoublesOnlyItsOwnCollection) {
    DailyRun run(R"({"harvests": [{"reward": "1001_40", "hours": 2}, {"reward": "1001_40", "hours": 2},
                                  {"reward": "1001_40", "hours": 2}, {"reward": "1001_40", "hours": 2},
                                  {"reward": "1001_40", "hours": 2}, {"reward": "1001_40", "hours": 2},
                                  {"reward": "1001_40", "hours": 12}]})");
    // The same 40 stands in all seven entries, so the sums below don't depend on which one the
    // harvest gets.
    run.game.run("tap ChengJiu\nwait 1\ntap 1//reward\nwait 1\ntap getProp//Take\nwait 2\nclock +43200\nwait 0.5");
    for (ShouCaiObj& harvest : *Protocal::ShouCaiObjlist) harvest.jiangliIndex = 1;
    DataBaseLoad::IsGGchengjiudouble = true;
    int coins = run.player.soap;
    // The two taps on ChengJiu close and reopen the panel, which builds its cards with the values
    // set above.
    run.game.run("host choose showVideoAd Close\ntap ChengJiu\nwait 1\ntap ChengJiu\nwait 1\ntap 1//jiangli_T\nwait 1");
    run.game.run("tap shuangbei/Image\nwait 5\nexpect not GGshuangbei");
    // An advert closed early pays nothing and uses nothing up: the same ripe button is tapped
    // again below.
    EXPECT_EQ(run.player.soap, coins);

    // A rebuild, such as a countdown's end, takes the offer away with its mask.
    run.game.run("tap 1//jiangli_T\nwait 1\nexpect GGshuangbei\nexpect ggMask");
    home().achievements().ShowChengJiuOpen();
    run.game.run("wait 0.5\nexpect not GGshuangbei\nexpect not ggMask\nexpect 1//jiangli_T");

    run.game.run("host choose showVideoAd Finish\ntap 1//jiangli_T\nwait 1\ntap shuangbei/Image\nwait 6");
    // One finished advert turns 40 into 80, and the two offers dropped before it add nothing.
    EXPECT_EQ(run.player.soap, coins + 80);
}

TEST(RoomHarvest, ClaimsMadeBeforeTheServerKeptHarvestsGrowTheirsAfterLogin) {
    // Stored at DailyRun's own level, because its constructor writes a fresh player over a record
    // below that level, and the two claims would be lost.
    storePlayerAt(DailyRun::level, DailyRun::tasks);
    DataLoader::player.Achievement = 2;
    PlayerUtils::playerSave(DataLoader::player);
    DailyRun run;
    run.game.wait(1);
    ASSERT_TRUE(Protocal::ShouCaiObjlist);
    ASSERT_EQ(Protocal::ShouCaiObjlist->size(), 2);
    EXPECT_EQ(Protocal::ShouCaiObjlist->last().roomID, 2);
}

TEST(RoomHarvest, AGrandHarvestComesAtOnceAfterItsAdvert) {
    DailyRun run(R"({"harvests": [{"reward": "1001_500", "hours": 12}, {"reward": "1001_500", "hours": 12},
                                  {"reward": "1001_500", "hours": 12}, {"reward": "1001_500", "hours": 12},
                                  {"reward": "1001_500", "hours": 12}, {"reward": "1001_500", "hours": 12},
                                  {"reward": "1001_500", "hours": 12}]})");
    run.game.run("tap ChengJiu\nwait 1\ntap 1//reward\nwait 1\ntap getProp//Take\nwait 2\ntap ChengJiu\nwait 1");
    // The tier and the flag are set before the panel is opened again, as both are needed for the
    // GGlingqu button on the card.
    for (ShouCaiObj& harvest : *Protocal::ShouCaiObjlist) harvest.jiangliIndex = RoomHarvest::lowestCollectNowTier;
    DataBaseLoad::IsGGchengjiuliji = true;
    const int coins = run.player.soap;
    run.game.run("tap ChengJiu\nwait 1\nexpect 1//GGlingqu\nhost choose showVideoAd Finish\ntap 1//GGlingqu\nwait 6");
    // The clock is not moved in this test, so the 500 comes well before the 12 hours are over.
    EXPECT_EQ(run.player.soap, coins + 500);
    EXPECT_EQ(RoomHarvest::GGLiJiRoomId, -1);
}

TEST(HarvestCountdown, CountsHoursPastADay) {
    // 93784 seconds are 26 × 3600 + 3 × 60 + 4. Days are not split off, and the hours may grow to
    // three digits.
    for (const auto& [seconds, text] :
         {std::pair{93784, "26:03:04 后领取"}, {5, "00:00:05 后领取"}, {360000, "100:00:00 后领取"}})
        EXPECT_EQ(ShouCiaTimeCout::textOf(TimeSpan::fromSeconds(seconds)), text);
}

TEST(HarvestRewards, DoubleEachItemsCount) {
    for (const auto& [reward, doubled] :
         {std::pair{"", ""}, {"1001_30", "1001_60"}, {"1001_30,1002_1", "1001_60,1002_2"}})
        EXPECT_EQ(Protocal::doubledReward(reward), doubled);
}

TEST(HarvestTiers, ComeOnlyFromPositiveWeightsAndRoomsOfEveryClaimAfterTheNinthSkipOne) {
    DataLoader::MyShouCaiData = {{.roomID = 3, .JiangLIList = {0, 30, 0}}, {.roomID = 4, .JiangLIList = {0, 0, 0}}};
    // Only the second weight is above zero, so tier 2, counted from 1, is the sole possible draw.
    // Twenty draws make a lucky hit unlikely.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(RoomHarvest::ChengJuShouCaiType(3), 2);
    // With no positive weight at all the first tier is the fallback.
    EXPECT_EQ(RoomHarvest::ChengJuShouCaiType(4), 1);
    EXPECT_EQ(RoomHarvest::roomOfClaim(9), 9);
    // Room 10 is the one left out, so the tenth claim belongs to room 11.
    EXPECT_EQ(RoomHarvest::roomOfClaim(10), 11);
}

}  // namespace
