/*
 * Follows reward strings, entries of the form id_count joined by commas, from parsing and granting
 * to the pop-up and the flying icons. The first tests call `Rewards` directly on the shared
 * `DataLoader::player`. The later ones drive a `StoreRun` and compare the screen with the live or
 * the saved player. Rewards given while a `heldRewards::Holding` lives are granted at once but
 * queue their show until the next home scene.
 */
#include "store/rewards/Rewards.h"

#include "StoreFixture.h"
#include "engine/http/Json.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "platform/DataBaseLoad.h"
#include "store/StoreCoinCbj.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/RewardPopup.h"
#include "support/ExpectedErrors.h"

namespace {

TEST(RewardStrings, GrantWhatTheyNameAndSkipTheRest) {
    wallclock::pin(DateTime(2027, 1, 4, 9));
    Player& player = DataLoader::player;
    player.energy = 30;
    // Only 1001, 1009 and 1011 count here. The padded 01001 is not taken for 1001, or the soap
    // would be 107. Each 1011_60 adds its own entry, ending 60 minutes after the pinned nine
    // o'clock; equal entries are not merged.
    Rewards::incprop("1001_100,2001_5,01001_7,1001,,1009_3,1011_60,1011_60,1021_1");
    EXPECT_EQ(player.soap, 100);
    EXPECT_EQ(player.star, 3);
    EXPECT_EQ(player.energy, 30);
    const TimeLimitedProps timed{11, DateTime(2027, 1, 4, 10)};
    EXPECT_EQ(player.MyTimeLimitedProps, (List<TimeLimitedProps>{timed, timed}));

    // Granting energy this way caps the total at 25, even if it stood higher: 30 + 1 gives 25.
    // Soap stops at the largest int instead of wrapping round.
    Rewards::incprop("1008_1,1001_2147483647");
    EXPECT_EQ(player.energy, 25);
    EXPECT_EQ(player.soap, 2147483647);
}

TEST(ServerRewards, PassTheEnergyLimitAndGrantAroundWhatTheyCannotRead) {
    wallclock::pin(DateTime(2027, 1, 4, 9));
    Player& player = DataLoader::player;
    player = Player{};
    player.energy = 24;
    player.MyTimeLimitedProps = {{12, DateTime(2027, 1, 4, 9, 10)}};
    // Unlike `incprop`, this may pass 25: 24 + 5 = 29. Each 1012_30 runs from now to 9:30 and
    // leaves the entry ending at 9:10 as it was. Entries without a readable count are skipped, and
    // those after them still granted.
    Rewards::GrantServerProps(",1008_5,1019_1,1001_x,1002,1012_30,,1012_30,1001_40");
    EXPECT_EQ(player.energy, 29);
    EXPECT_EQ(player.soap, 40);
    EXPECT_EQ(player.Magic, 0);
    const TimeLimitedProps granted{12, DateTime(2027, 1, 4, 9, 30)};
    EXPECT_EQ(player.MyTimeLimitedProps, (List<TimeLimitedProps>{{12, DateTime(2027, 1, 4, 9, 10)}, granted, granted}));
}

TEST(RewardStrings, NoGrantTakesGoodsAway) {
    Player& player = DataLoader::player;
    player = Player{};
    player.soap = 500;
    // The unary plus makes both entries plain function pointers, so that the braced list has a
    // single type.
    for (const auto grant : {+[](std::string_view goods) { Rewards::incprop(goods); }, +Rewards::GrantServerProps}) {
        grant("1001_-500,1008_-1");
        grant("1001_2147483647");
        grant("1001_-2147483648");
        EXPECT_EQ(player.soap, 2147483647);
        EXPECT_EQ(player.energy, 0);
        // Back to the first balance, so that the second function has to reach the limit by itself.
        player.soap = 500;
    }
    // The negative count and the id 9999 drop out, and the two 1005 entries merge into one: 2 + 1
    // = 3.
    EXPECT_EQ(Rewards::filterDelivery("1001_-999999,1001_5,1005_2,9999_5,1005_1"), "1001_5,1005_3");
}

// A count below one grants nothing, so nothing of it is shown; the log names it.
TEST(RewardPopUp, ShowsNoGoodsOfACountBelowOne) {
    StoreRun shop;
    const ExpectedErrors expected;
    const int coins = shop.player.soap, magic = shop.player.Magic;
    RewardPopup::give("1001_-500,1002_1", RewardSource::MailOrAchievement);
    // One cell for the 1002 and no second: the refused entry leaves no empty cell behind.
    shop.game.run("wait 0.5\nexpect getProp\nexpect PropPre(Clone)\nexpect not PropPre(Clone)#2");
    EXPECT_EQ(PlayerUtils::Load().soap, coins);
    EXPECT_EQ(PlayerUtils::Load().Magic, magic + 1);
    EXPECT_THAT(expected.warnings, testing::Contains(testing::HasSubstr("\"1001_-500\"")));
    shop.takeReward();
    // Here no entry can be granted, so the pop-up does not open at all.
    RewardPopup::give("1001_-500,1002_0", RewardSource::MailOrAchievement);
    RewardFlight::GetRewardAni("1001_-500");
    shop.game.run("wait 0.5\nexpect not getProp\nexpect not Propeffect(Clone)");
}

TEST(RewardStrings, AreBuiltFromRowsAndOrders) {
    // The position in the row gives the id: the first is 1001, the third 1003. The 2 before the 5
    // and the last three numbers yield no entry, and the 5 becomes 1008.
    EXPECT_EQ(Rewards::AwardTostring({.Reward = {100, 0, 1, 0, 0, 0, 0, 2, 5, 3, 1, 4}}), "1001_100,1003_1,1008_5");
    // Elements without `prop_data` are passed over and equal ids summed: 100 + 50 and 30 + 30.
    // 1001 comes out first although 1011 was read first.
    EXPECT_EQ(Rewards::GetAllPayRewardToString(Json::parse(
                  R"([{"prop_data": "1011_30,1001_100"}, 7, {}, {"prop_data": "1001_50,1011_30,2001_1"}])")),
              "1001_150,1011_60");
    for (const auto& [minutes, text] : {std::pair{59, "59分钟"}, {60, "1小时"}, {100, "1.666667小时"}})
        EXPECT_EQ(Rewards::ShowTiLiTime(minutes), text);
}

TEST(GiftBagOrder, IsGrandFirstThenByExchangesOfPrice) {
    List<Offer> offers;
    // Type 9 goes before type 8, the lower price first, and type 1 is left out. The two offers at
    // 600 come out in reverse, so a stable sort would fail this test.
    for (const auto& [type, fen] : {std::pair{8, 100}, {9, 600}, {9, 600}, {9, 300}, {1, 100}})
        offers.add(std::make_shared<StoreCoinCbj>(StoreCoinCbj{.Count = fen, .Type = type}));
    EXPECT_EQ(SortCoint(offers), (List<Offer>{offers[3], offers[2], offers[1], offers[0]}));
}

TEST(RewardPopUp, ARowOverAnOpenStringGrantsEachOnceAndShowsOnlyItself) {
    StoreRun shop;
    // Both energy entries share one cell, 5 + 3 = 8, which leaves two cells and no third.
    RewardPopup::give("1008_5,1001_100,1008_3", RewardSource::MailOrAchievement);
    shop.game.run("wait 0.5\nexpect getProp//Title = 邮件道具\nexpect Count#1 = 8\nexpect not PropPre(Clone)#3");

    // The 1 at the end of the row below leads to this first entry of the table, whose 3 becomes
    // three timed props in `BoomHv`.
    DataLoader::MyTimeLimitedRewardData[0].Reward[2] = TimeLimitedReward{3, 60};
    RewardPopup::give(RewardConfig{.Reward = {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}, RewardSource::MailOrAchievement);
    shop.game.run("wait 0.5\nexpect getProp//Title = 成就奖励\nexpect Count#1 = 7");
    shop.takeReward();
    const Player saved = PlayerUtils::Load();
    // 100 from the string and 7 from the row: the pop-up that was replaced before anyone took it
    // had already granted its goods, and taking the second adds nothing.
    EXPECT_EQ(saved.soap, 107);
    EXPECT_EQ(shop.player.timeLimitedPropsList.BoomHv.size(), 3);
}

TEST(RewardPopUp, ANativeAdvertShowsOnlyWhenSwitchedOnAndLeavesWithIt) {
    StoreRun shop;
    for (const int switchedOn : {0, 1}) {
        DataBaseLoad::_baninfo.is_nativeAd = switchedOn;
        // The last argument asks for the advert both times, so the switch alone decides.
        RewardPopup::give(RewardConfig{.Reward = {7}}, RewardSource::SignIn, true);
        shop.game.wait(1);
        EXPECT_EQ(shop.game.isShown("Rewards/NativeAd"), switchedOn == 1);
        shop.takeReward();
        shop.game.run("expect not Rewards/NativeAd");
    }
}

TEST(RewardFlyIn, OfARowSkipsStarsGrantsNothingAndLeavesNoIcon) {
    StoreRun shop;
    // Only the 7 and the first 1 get an icon; the other two 1s do not fly.
    RewardFlight::GetRewardAni(RewardConfig{.Reward = {7, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}});
    shop.game.run("wait 0.5\nexpect Propeffect(Clone)#2\nexpect not Propeffect(Clone)#3");
    shop.game.run("wait 0.9\nexpect SoapInc/Text = +7\nwait 1\nexpect not Propeffect(Clone)");
    // The counter showed +7, yet the balance is untouched: the flight only plays, and granting is
    // left to the caller.
    EXPECT_EQ(shop.player.soap, 0);
}

TEST(RewardFlyIn, OfGoodsBumpsTheLevelButtonAndLeavesItItsSize) {
    StoreRun shop;
    RewardFlight::GetRewardAni("1002_1");
    const Ref<Object> button = home().MapBtn, picture = button->at("render");
    float largest = 0;
    // Fifty short steps cover 2.5 seconds, close enough together to catch the peak. The button
    // itself must swell while the picture inside keeps its own scale nearly still.
    for (int step = 0; step < 50; ++step) {
        shop.game.run("wait 0.05");
        EXPECT_LT(picture->localScale().x, 1.1f) << "at " << 0.05 * (step + 1) << " s";
        largest = std::max(largest, button->localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_LE(largest, 1.3f);
    EXPECT_FLOAT_EQ(button->localScale().x, 1);
}

// What is granted as the home scene is about to be loaded again is saved at once and shown in the next, once.
TEST(RewardPopUp, AHeldRewardIsGrantedAtOnceAndShownOnceWhenTheNextHomeSceneIsUp) {
    StoreRun shop;
    const int coins = shop.player.soap;
    {
        // It must be a named object: it holds rewards until the end of the block, which comes
        // before the scene is loaded.
        const heldRewards::Holding holding;
        RewardPopup::give("1001_500,1008_5", RewardSource::RedeemCode);
        RewardFlight::GetRewardAni("1002_1");
    }
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 500) << "saved in the frame that granted it";
    scenes::load("MapScene");
    shop.game.run("until getProp\nexpect getProp/Panel/Title/Text = 兑换码奖励");
    EXPECT_EQ(heldRewards::waiting(), 1) << "the flight waits for the pop-up";
    shop.takeReward();
    // Long enough for the flight to follow, and for the pop-up to show again if it were still
    // queued.
    shop.game.run("wait 2\nexpect not getProp");
    EXPECT_EQ(heldRewards::waiting(), 0);
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 500);
}

// A server's reward string may hold anything, a line break too: what waits to be shown is what was granted, once.
TEST(RewardPopUp, AHeldRewardIsKeptAsItWasReadWhateverItsTextHolds) {
    StoreRun shop;
    const int coins = shop.player.soap;
    const ExpectedErrors expected;
    {
        const heldRewards::Holding holding;
        // The second entry has no readable id, so only the 5 is granted. The cell must then show 5
        // as well, and nothing of the 99999.
        RewardPopup::give("1001_5,\n0 0 1001_99999", RewardSource::MailOrAchievement);
    }
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 5);
    EXPECT_EQ(heldRewards::waiting(), 1);
    scenes::load("MapScene");
    shop.game.run("until getProp\nexpect getProp/Panel/Title/Text = 邮件道具\nexpect PropPre(Clone)/Num/Count = 5");
    shop.takeReward();
    shop.game.run("wait 2\nexpect not getProp");
    EXPECT_EQ(heldRewards::waiting(), 0);
}

// A new player's house-intro talk follows the opening comic: what was held meanwhile waits for the talk to end.
TEST(RewardPopUp, AHeldRewardWaitsForTheStoryTalkAfterTheOpeningComic) {
    // A bare `Driver` instead of a `StoreRun`, which would lift the player to level 16 and past
    // the opening.
    Driver game;
    enterHome(game);
    heldRewards::hold(heldRewards::Way::Popup, "1001_500", RewardSource::Update);
    game.run("until TalkingUI/Jump\ntap TalkingUI/Jump\nuntil Talking/Text\nwait 3\nexpect not getProp");
    EXPECT_EQ(heldRewards::waiting(), 1);
    game.run("story\nuntil scene PlayScene");
    EXPECT_EQ(heldRewards::waiting(), 1) << "the talk leads into the first level, and it is still held";
}

TEST(RewardPopUp, AFifthCellGetsASecondPageEvenAfterGiftCards) {
    StoreRun shop;
    // Called directly, this shows goods without granting them, hence the soap of 0 at the end.
    // Four cells fill the first page, so the first tap on Take turns to the second page and the
    // next one closes the pop-up.
    RewardPopup::current()->GetPropShow("1021_1,1022_1,1001_1,1002_1,1003_1", RewardSource::Lottery, false);
    shop.game.run("wait 0.5\nexpect price#2 = ￥20\ntap getProp//Take\nwait 0.6\nexpect jiangli02/PropPre(Clone)");
    shop.takeReward();
    shop.game.run("expect not PropPre(Clone)");
    EXPECT_EQ(shop.player.soap, 0);
}

}  // namespace
