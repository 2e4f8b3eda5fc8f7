/*
 * Plays the theme rooms' carousel, their skins and their jigsaw levels from the home scene, with a
 * real server behind the game. Cases tap through the carousel, the level pop-up and the preview,
 * and post to the same server past the game when something must have happened elsewhere. Offers
 * are fetched as a home scene starts, so such a change shows only after comeHomeAgain. Many waits
 * are exact on purpose: they put a tap inside a closing motion or before a reply, where panels,
 * covers and click locks overlap.
 */
#include <gmock/gmock.h>

#include "../support/ExpectedErrors.h"
#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "core/player/SaveKeys.h"
#include "core/screen/Cover.h"
#include "core/screen/PanelMotion.h"
#include "drive/Driver.h"
#include "engine/assets/Content.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "events/bar/JiubaCtrl.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/UnlockLevels.h"
#include "levelmap/LevelPopUp.h"
#include "net/protocal/Pintu.h"
#include "net/protocal/Protocal.h"
#include "server/Database.h"
#include "server/Server.h"
#include "social/themerooms/SkinOffer.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "store/rewards/RewardPopup.h"
#include "support/StandIn.h"
#include "support/Waits.h"

namespace {

/// At home at level 45 with forty tasks done, the kitchen furnished, against a stand-in of the game's data.
class ThemeRoomsAtHome : public testing::Test {
protected:
    ThemeRoomsAtHome()
        : server(std::in_place, standInOptions(dataFolder::path() / "rooms.db", withTestPatch(""))),
          game({.server = server->url()}) {
        game.run("save 45 40\nhome\nwait 3\ntap HuoDongIcon/jiantou\nwait 0.5");
    }

    void openCarousel() { game.run("tap HuoDongIcon/pintu\nuntil Bottom/Play\nwait 1"); }
    /// Posts as the player, past the game.
    Json post(int datatype, http::Form form) {
        // The game's own token makes the server book this on the same player, while the game
        // itself learns nothing of it.
        form.add("Token", Protocal::token());
        form.add("datatype", datatype);
        const http::Request request = http::post(server->url() + "/activitypintu", form);
        pumpUntil([&] { return request.isDone(); }, "the answer to activitypintu");
        return Json::parse(request.reply().body);
    }
    // A reply with no readable Error gives -1, so it cannot pass for the 0 of a success.
    static int errorOf(const Json& reply) { return static_cast<int>(reply["Error"].integer().value_or(-1)); }
    /// A new home scene, which fetches the offers again and is paid the rewards of the levels passed meanwhile.
    void comeHomeAgain() {
        game.run("scene MapScene\nuntil scene MapScene\nuntil getProp//Take\nwait 0.5\ntap getProp//Take\nwait 1");
        game.run("tap getProp//Take\nwait 2\ntap HuoDongIcon/jiantou\nwait 0.5");
    }
    bool hasEffect(const char* name) const { return bool(home().Scrollview->find(std::string("RoomEffect/") + name)); }
    int kitchenSkin() const { return DataLoader::MySceneData.first().RoomList[1]; }

    // Declared before the game, whose start needs the url; members are destroyed in reverse, so
    // the game goes first. It is an optional so that a case can take the server away with reset().
    std::optional<server::Server> server;
    Driver game;
    Player& player = DataLoader::player;
};

TEST_F(ThemeRoomsAtHome, ASecondStartWhileTheGoInWaitsSpendsNoSecondPlay) {
    openCarousel();
    game.run("tap Bottom/Play\nuntil PopUpUI//Play/Play\nwait 0.5");
    {
        const http::HeldReplies held("activitypintu");
        // Both taps fall while the first go-in is unanswered. The day begins with 3 plays, so one
        // spent leaves 2 and a second request would have left 1.
        game.run("tap PopUpUI//Play/Play\nwait 1\ntap PopUpUI//Play/Play\nwait 0.5");
        EXPECT_TRUE(Protocal::isEnteringPintu());
    }
    game.run("until scene PlayScene");
    EXPECT_EQ(ThemeRoomData::ZhuTiWuing->Chance, 2);
    EXPECT_FALSE(Protocal::isEnteringPintu());
    EXPECT_EQ(CameraMovement::FinishPintuLevel, 1);
}

TEST_F(ThemeRoomsAtHome, AGoInThatIsRefusedOrUnansweredFreesTheWayForTheNext) {
    openCarousel();
    const auto level = jigsawLevel(1);
    int refused = 0;
    Protocal::GoinActivityPintu(level, MapInfo{}, [&] { ++refused; });
    Protocal::GoinActivityPintu(level, MapInfo{}, [&] { ++refused; });
    EXPECT_EQ(refused, 1) << "the second is refused at once";
    // Nothing is pumped between the sends and this, so the first go-in is still open when the
    // server goes. It must then report refusal itself and cost no play.
    server.reset();
    game.wait(2);
    EXPECT_EQ(refused, 2) << "and the first when no answer comes";
    EXPECT_FALSE(Protocal::isEnteringPintu());
    EXPECT_EQ(ThemeRoomData::ZhuTiWuing->Chance, 3);
}

TEST_F(ThemeRoomsAtHome, APreviewDressesTheKitchenForTheEyeOnlyAndBackRestoresIt) {
    openCarousel();
    game.run("tap Bottom/See\nwait 2.5\nexpect ZTWPause_UI/1");
    // The preview changes the room list in memory, 1 to 2, while asSaved still gives 1 and no
    // Scene1_1 key is written. A save in the middle therefore cannot keep a skin that was only
    // looked at.
    EXPECT_EQ(kitchenSkin(), 2);
    EXPECT_TRUE(hasEffect("FurnituresBuff_16"));
    EXPECT_FALSE(prefs::has("Scene1_1"));
    EXPECT_EQ(SceneConfigurationUtils::asSaved(DataLoader::MySceneData).first().RoomList[1], 1)
        << "a save meanwhile writes the skin worn before";
    EXPECT_TRUE(SkinOffer::inSeeZhuTiWuSkin);

    game.run("tap ZTWPause_UI/1\nwait 1.5\nuntil Bottom/See");
    EXPECT_EQ(kitchenSkin(), 1);
    EXPECT_FALSE(hasEffect("FurnituresBuff_16"));
    EXPECT_FALSE(prefs::has("Scene1_1"));
    EXPECT_FALSE(SkinOffer::inSeeZhuTiWuSkin);
}

TEST_F(ThemeRoomsAtHome, AFinishedJigsawIsExchangedOnceAndAnUnfurnishedRoomCannotWearIt) {
    // Passes levels 10 to 18, the whole jigsaw of offer 1502, on the server alone.
    ASSERT_EQ(errorOf(post(1, {{"activityid", "1502"}, {"passlevel", "10_11_12_13_14_15_16_17_18"}})), 0);
    game.run("tap HuoDongIcon/pintu\nuntil Bottom/Play\nwait 1\ntap Top/Right\nwait 0.5");
    EXPECT_FALSE(game.isShown("Bottom/DuiHuan")) << "the offers are those of the home scene's start";

    game.run("tap zhuTiWuObj/Close\nwait 1");
    comeHomeAgain();
    game.run("tap HuoDongIcon/pintu\nuntil Bottom/DuiHuan\nwait 1");
    EXPECT_EQ(game.text("Top/Name//1/Text1"), "星夜卧室") << "the offer shown last, as it was left";
    // Only a tenth of a second, to look at the flag before the exchange is over.
    game.run("tap Bottom/DuiHuan\nwait 0.1");
    EXPECT_TRUE(home().isLingQuSkin) << "the day's queue waits";
    game.run("until JiajuGetEffect\nwait 1.5");
    EXPECT_TRUE(panels::anyOpen()) << "the skin held up stands over the home";
    EXPECT_TRUE(player.RoomSkinGet.contains(17));
    EXPECT_TRUE(PlayerUtils::Load().RoomSkinGet.contains(17));
    game.run("tap 540 500\nuntil Bottom/YiLing\nwait 1");
    EXPECT_FALSE(home().isLingQuSkin);
    EXPECT_EQ(errorOf(post(3, {{"activityid", "1502"}})), 2);

    // The skin is owned but its room is not furnished, so wearing it ends in a message and the
    // room keeps its look 1.
    game.run("tap Bottom/YiLing\nuntil Anniu/MengxinDuihuan/MengxinDuihuan = 请解锁房间后再来装扮!");
    EXPECT_EQ(DataLoader::MySceneData.first().RoomList[2], 1);
}

TEST_F(ThemeRoomsAtHome, ASkinBoughtBeforeItsRoomIsFurnishedIsKeptAndWornOnceItIs) {
    game.run("host start");
    openCarousel();
    game.run("tap Top/Right\nwait 1\ntap Bottom/Buy\nuntil Host//Pay\ntap Host//Pay\nuntil JiajuGetEffect\nwait 1.5");
    // How many rewards follow the purchase is left open: they are taken until none is shown.
    game.run("tap 540 500\nuntil getProp//Take");
    while (game.isShown("getProp")) game.run("wait 0.5\ntry tap getProp//Take\nwait 1");
    ASSERT_TRUE(player.RoomSkinGet.contains(17));
    game.run("tap Bottom/YiLing\nuntil Anniu/MengxinDuihuan/MengxinDuihuan = 请解锁房间后再来装扮!\nwait 2");
    EXPECT_EQ(DataLoader::MySceneData.first().RoomList[2], 1);

    // Furnishes the room straight in the record. Regions count rooms from 1 and RoomList from 0,
    // so the furniture of room 3 opens RoomList[2].
    for (const RegionConfig& region : DataLoader::MyRegionData)
        if (region.roomId == 3)
            for (int furniture : region.furniturename) player.FurnitureGet.add(furniture);
    game.run("tap Bottom/YiLing\nwait 1\nexpect not zhuTiWuObj\nwait 3");
    EXPECT_EQ(DataLoader::MySceneData.first().RoomList[2], 2);
    // Unlike a preview, wearing an owned skin is also written to the saved scene.
    EXPECT_EQ(prefs::getInt("Scene1_2"), 2);
}

TEST_F(ThemeRoomsAtHome, AFailedExchangeKeepsItsLookAndLetsTheDayGoOn) {
    ASSERT_EQ(errorOf(post(1, {{"activityid", "1501"}, {"passlevel", "1_2_3_4_5_6_7_8_9"}})), 0);
    comeHomeAgain();
    game.run("tap HuoDongIcon/pintu\nuntil Bottom/DuiHuan\nwait 1");
    // The server has now given the skin away, so the exchange tapped next is refused although the
    // game still offers it.
    ASSERT_EQ(errorOf(post(3, {{"activityid", "1501"}})), 0) << "claimed elsewhere in the meantime";
    game.run("tap Bottom/DuiHuan\nwait 1\nexpect Bottom/DuiHuan\nexpect not JiajuGetEffect");
    EXPECT_FALSE(home().isLingQuSkin);
    EXPECT_FALSE(player.RoomSkinGet.contains(16));
}

TEST_F(ThemeRoomsAtHome, AnOfferPlaceBeyondAShorterListOpensTheFirstOffer) {
    // The place is static and outlives the list it was chosen in; 7 is far past the two offers
    // here.
    ThemeRoomCarousel::zhuTiWuIndex = 7;
    openCarousel();
    EXPECT_EQ(ThemeRoomCarousel::zhuTiWuIndex, 0);
    EXPECT_EQ(ThemeRoomData::ZhuTiWuing->ActivityID, 1501);
}

TEST_F(ThemeRoomsAtHome, WithFiveOffersTheNameStripBringsItsRightEndIntoViewFromTheFourth) {
    List<std::shared_ptr<ActivityZhuTiWuInfo>>& offers = ThemeRoomData::_wuinfo;
    ASSERT_EQ(offers.size(), 2);
    // Real copies and not shared pointers: places 2, 3 and 4 repeat offers 0, 1 and 0.
    for (int k = 2; k < 5; ++k) offers.add(std::make_shared<ActivityZhuTiWuInfo>(*offers[k % 2]));
    openCarousel();
    const Ref<Object> strip = game.find("Top/Name/content");
    constexpr float view = 850, tile = 246;
    // From the left edge of the strip's view.
    const auto leftEnd = [&] { return strip->localPosition().x - (strip->size().x - view) / 2; };
    EXPECT_FLOAT_EQ(leftEnd(), 0);
    // The second and third offers leave it where it was; past the fifth comes the first again.
    for (const int index : {1, 2, 3, 4, 0}) {
        game.run("tap Top/Right\nwait 1");
        ASSERT_EQ(ThemeRoomCarousel::zhuTiWuIndex, index);
        // From index 3 on the strip is moved by the full excess, 850 - 246 * 5 = -380, and back to
        // 0 when the ring returns to the first offer.
        EXPECT_FLOAT_EQ(leftEnd(), index >= 3 ? view - tile * 5 : 0) << index;
    }
}

TEST_F(ThemeRoomsAtHome, WithNoPlayLeftThePanelHoldsTheSlotAndBuysAPlayForEnergy) {
    openCarousel();
    ThemeRoomData::setChance(0);
    // Past the carousel's late close steps, which must leave the panel its backdrop and the slot.
    game.run("tap Bottom/Play\nwait 1.2\nexpect PintuIncChance/group");
    EXPECT_TRUE(home().TanChuangCunZai);
    EXPECT_TRUE(home().Pause_UI->active());

    // Sets the lock by hand to its full length, so the close tapped a tenth of a second later
    // falls inside it.
    home().UIClickTime = CameraMovement::clickLockSeconds;
    game.run("tap PintuIncChance/Close\nwait 0.1\nexpect PintuIncChance/group");
    EXPECT_TRUE(home().Pause_UI->active()) << "a close under the click lock leaves all as it was";

    game.run("wait 1");
    // From a full bar the purchase starts the clock: no heart comes straight back.
    player.energy = player.energy_limit;
    const int coins = player.soap, energy = player.energy;
    game.run("tap PintuIncChance//EnergyBuy\nwait 1");
    EXPECT_EQ(player.energy, energy - Protocal::chanceEnergy);
    EXPECT_EQ(player.soap, coins);
    // Not 0 + 1: the game takes over the server's count, which still stood at 3 because the zero
    // above was set in the game alone.
    EXPECT_EQ(ThemeRoomData::ZhuTiWuing->Chance, 4);
}

TEST_F(ThemeRoomsAtHome, APlayBoughtWithCoinsCountsTheCoinsSpentForTheComebackTasks) {
    ActivityStatics::_huiGuiActivity.emplace();
    // The task counts coins and not purchases. One play costs 500 of the 700 coins, which leaves
    // 200 and moves the task by chanceCoins.
    ActivityStatics::_huiGuiActivity->returnMissionsList.add({.id = 4, .type = 4, .count = 1000});
    player.soap = 700;
    openCarousel();
    ThemeRoomData::setChance(0);
    game.run("tap Bottom/Play\nuntil PintuIncChance/group\nwait 1");
    EXPECT_FALSE(inScene<ThemeRoomCarousel>().isOpen());
    game.run("tap PintuIncChance//SoapBuy\nwait 1");
    EXPECT_EQ(player.soap, 200);
    EXPECT_EQ(ThemeRoomData::ZhuTiWuing->Chance, 4) << "the server's count: the day's three and the one bought";
    EXPECT_EQ(ActivityStatics::_huiGuiActivity->returnMissionsList[0].jindu, Protocal::chanceCoins);

    // The confirmation's close leads back to the carousel, as its button does.
    game.run("tap ConfirmChangeUI/Close\nwait 1.5\nexpect Bottom/Play/count = 今日剩余次数 4");
    EXPECT_FALSE(JiubaCtrl::_jiuba && JiubaCtrl::_jiuba->isOpen()) << "the bar's panel";
}

TEST_F(ThemeRoomsAtHome, TheLevelAfterTheGateMarksTheCarouselShownOnceAndHoldsTaps) {
    openCarousel();
    game.run("tap zhuTiWuObj/Close\nwait 1.5");
    // The level that must not prompt comes first. The other way round, the click lock taken by the
    // prompt could still be held when the silent level is checked.
    for (const int level : {UnlockLevels::pintulevel + 2, UnlockLevels::pintulevel + 1}) {
        SCOPED_TRACE(level);
        player.Unlocklevel = level;
        prefs::setInt(SaveKeys::PINTUTANCHU, 1);
        game.run("wait 0.1");
        const bool prompted = level == UnlockLevels::pintulevel + 1;
        EXPECT_EQ(prefs::getInt(SaveKeys::PINTUTANCHU), prompted ? 2 : 1);
        EXPECT_EQ(home().isClickLocked(), prompted);
    }
}

}  // namespace

namespace {

TEST_F(ThemeRoomsAtHome, TheBackKeyDuringAPreviewFromTheLevelPopUpEndsThePreviewAndKeepsThePopUpLive) {
    openCarousel();
    game.run("tap Bottom/Play\nuntil PopUpUI//Play/Play\nwait 1\ntap PopUpUI//See\nwait 0.5");
    // Half a second in, the preview has begun but its way back is not on screen, so this press
    // must change nothing.
    game.run("back\nwait 1");
    EXPECT_TRUE(home().popUp().isPopup) << "no back button shows yet: the key waits for it";
    EXPECT_TRUE(SkinOffer::inSeeZhuTiWuSkin);
    // Button 2 is the way back of a preview begun from the level pop-up; one begun from the
    // carousel shows button 1.
    game.run("wait 1.5\nexpect ZTWPause_UI/2\nback\nwait 1.5");
    EXPECT_FALSE(SkinOffer::inSeeZhuTiWuSkin);
    EXPECT_EQ(kitchenSkin(), 1);
    ASSERT_TRUE(home().popUp().isPopup);
    game.run("expect PopUpUI//Play/Play\nexpect Pause_UI\ntap PopUpUI/Back/Close\nwait 2");
    EXPECT_FALSE(home().PopUpUIObj->active()) << "the pop-up closes as ever";
}

TEST_F(ThemeRoomsAtHome, APreviewBegunAsItsLevelPopUpClosesEndsOnTheCarouselThatTheCloseBringsBack) {
    openCarousel();
    // The back key starts the pop-up's close and See is tapped a tenth of a second into it. The
    // close would bring the carousel back, but the preview has the screen by then, so the return
    // has to wait for its end.
    game.run("tap Bottom/Play\nuntil PopUpUI//Play/Play\nwait 1\nback\nwait 0.1\ntap PopUpUI//See\nwait 2.5");
    game.run("expect ZTWPause_UI/2\nexpect not Bottom/Play");
    EXPECT_FALSE(home().popUp().isPopup);
    game.run("tap ZTWPause_UI/2\nwait 1.5\nexpect Bottom/Play\nexpect Canvas_UI/Pause_UI");
    game.run("tap zhuTiWuObj/Close\nwait 1.5\nexpect not Canvas_UI/Pause_UI");
    EXPECT_FALSE(Cover::anyHeld());
}

TEST_F(ThemeRoomsAtHome, APreviewEndedAfterItsLevelPopUpHasGoneBringsBackNoDeadPopUp) {
    openCarousel();
    game.run("tap Bottom/Play\nuntil PopUpUI//Play/Play\nwait 1\ntap PopUpUI//See\nwait 2.5\nexpect ZTWPause_UI/2");
    // Closed by a reply, say, on a way that does not lead back to the carousel.
    CameraMovement::PintuToMap = false;
    home().popUp().PopUpUIClose(LevelPopUp::atOnce);
    game.run("wait 1\ntap ZTWPause_UI/2\nwait 1.5");
    EXPECT_FALSE(home().PopUpUIObj->active()) << "a pop-up whose start and close do nothing";
    EXPECT_TRUE(home().Top->active());
    game.run("tap HuoDongIcon/pintu\nuntil Bottom/Play\nwait 1");
    // The flags left behind by this odd way out must not block the next start, so a level is
    // entered the usual way.
    game.run("tap Bottom/Play\nuntil PopUpUI//Play/Play\nwait 1\ntap PopUpUI//Play/Play\nuntil scene PlayScene");
}

}  // namespace

namespace {

TEST_F(ThemeRoomsAtHome, TheLevelPopUpFollowsPlayThroughAClickLockTakenMeanwhile) {
    openCarousel();
    game.run("tap Bottom/Play\nwait 0.5");
    // The lock is taken after Play was accepted and before its pop-up is up. It may hold off new
    // taps but not a step already under way.
    home().UIClickTime = CameraMovement::clickLockSeconds;
    game.run("wait 0.4");
    EXPECT_TRUE(home().popUp().isPopup) << "else the backdrop would stand over nothing";
}

TEST_F(ThemeRoomsAtHome, FurnitureTappedDuringAPreviewOffersNothing) {
    openCarousel();
    game.run("tap Bottom/See\nuntil ZTWPause_UI/1\ntap GardenBeehive/GardenBeehive\nwait 1");
    EXPECT_FALSE(game.isShown("FurnitureShop/BuyFurnitureUI")) << "the shop would stand under the carousel's return";
    game.run(
        "tap ZTWPause_UI/1\nwait 1.5\nexpect Bottom/Play\ntap zhuTiWuObj/Close\nwait 1.5\ntap "
        "GardenBeehive/GardenBeehive\nwait 1");
    EXPECT_TRUE(game.isShown("FurnitureShop/BuyFurnitureUI")) << "and offers it again once the preview is over";
}

}  // namespace

namespace {

TEST_F(ThemeRoomsAtHome, TheCarouselTakesNoTapsWhileItCloses) {
    openCarousel();
    // The first tap starts the close and the others fall within it. The last two are only tried,
    // because their buttons may be gone by then; should they land, neither a second start nor a
    // move to the next offer may follow.
    game.run(
        "tap Bottom/Play\nwait 0.1\ntap Bottom/WenHao\nwait 0.1\ntry tap Bottom/Play\ntry tap Top/Right\nwait 1.5");
    EXPECT_TRUE(home().popUp().isPopup);
    EXPECT_FALSE(home().centre().huodonghelp->active()) << "the help would stand under the level pop-up";
    EXPECT_FALSE(inScene<ThemeRoomCarousel>().isOpen());
    EXPECT_EQ(ThemeRoomCarousel::zhuTiWuIndex, 0);
    game.run("tap PopUpUI/Back/Close\nuntil Bottom/Play\nwait 1\ntap Bottom/WenHao\nwait 1\nexpect MailBack/Quit");
}

}  // namespace

namespace {

// A reward taken while the jigsaw is in progress brings the carousel back a little later; a preview begun meanwhile
// keeps the screen, and its own way back brings the carousel.
TEST_F(ThemeRoomsAtHome, ARewardTakenJustBeforeAPreviewLeavesTheCarouselBehindIt) {
    openCarousel();
    // Set by hand to stand for a jigsaw in progress, without playing a level first.
    CameraMovement::is_pintu = true;
    RewardPopup::give("1001_10", RewardSource::Questionnaire);
    // See is tapped 0.2 seconds after the reward is taken, before the carousel's delayed return,
    // and the wait after it is long enough for that return to fall into the preview.
    game.run("until getProp//Take\nwait 0.5\ntap getProp//Take\nwait 0.2\ntap Bottom/See\nwait 1.5");
    EXPECT_TRUE(SkinOffer::inSeeZhuTiWuSkin);
    EXPECT_FALSE(inScene<ThemeRoomCarousel>().object().active()) << "the carousel covers the preview";
    game.run("until ZTWPause_UI/1\ntap ZTWPause_UI/1\nwait 1.5\nuntil Bottom/See");
    EXPECT_FALSE(SkinOffer::inSeeZhuTiWuSkin);
}

TEST_F(ThemeRoomsAtHome, ACarouselOpenedAgainWhileItClosesStaysOpen) {
    openCarousel();
    game.run("tap zhuTiWuObj/Close\nwait 0.3");
    // Opened by a direct call 0.3 seconds into the close. The steps the close still has to come
    // must notice the new opening; the wait that follows outlasts them.
    inScene<ThemeRoomCarousel>().OpenZhuTiWu(0);
    game.run("wait 1.5");
    EXPECT_TRUE(inScene<ThemeRoomCarousel>().isOpen()) << "the first close's late steps hid it over its backdrop";
    EXPECT_TRUE(home().Pause_UI->active());
    game.run("tap Bottom/Play\nuntil PopUpUI//Play/Play");
}

}  // namespace

namespace {

TEST_F(ThemeRoomsAtHome, AStartOrARetryWithoutTheServerDoesNothingAndTheNextTapSpendsOnePlay) {
    openCarousel();
    game.run("tap Bottom/Play\nuntil PopUpUI//Play/Play\nwait 1");
    // Unlike server.reset(), this cuts only the connection: the server keeps its count of plays,
    // so the same tap can succeed once the game is back online.
    http::setOffline(true);
    game.run("tap PopUpUI//Play/Play\nwait 1.5\nexpect scene MapScene");
    http::setOffline(false);
    game.run("tap PopUpUI//Play/Play\nuntil scene PlayScene\nwait 2");
    // Of the 3 plays, the start that failed has cost none and the one that went through has cost
    // one.
    EXPECT_EQ(ThemeRoomData::ZhuTiWuing->Chance, 2);

    game.run("lose\ntap outofmove/Close\nuntil TanChuangADS/Close\ntap TanChuangADS/Close\nuntil RePlay/Restart");
    http::setOffline(true);
    game.run("tap RePlay/Restart\nwait 1.5\nexpect RePlay/Restart");
    http::setOffline(false);
    game.run("tap RePlay/Restart\nwait 3\nexpect scene PlayScene\nexpect not RePlay/Restart");
    EXPECT_EQ(ThemeRoomData::ZhuTiWuing->Chance, 1) << "one play for the retry that went through";
}

}  // namespace
