/*
 * Plays the house on the home screen through a `Driver`: moving the view, pressing furniture and
 * buying pieces for stars or coins. The `house` command sets the stage, and the tests then look at
 * the objects on screen, the live player and the saved one. A purchase runs from the tap on a
 * piece through the panel's `goumai` button to the `JiajuGetEffect` show, which waits for a tap
 * before the piece returns. The last test needs no game and runs the story check on copied files.
 */
#include <gmock/gmock.h>

#include "core/screen/PanelMotion.h"
#include "drive/Home.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/storage/DataFolder.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "story/GestureScrollRect.h"
#include "story/StoryCheck.h"
#include "story/StoryRows.h"
#include "story/house/FurnitureShop.h"
#include "story/house/HouseFurniture.h"

using testing::HasSubstr;

namespace {

Vec2 viewPosition() {
    return home().Scrollview->anchoredPosition();
}

// False while a zoom is still running, even if the view is already in place, because the state
// must have settled too.
bool showsRoom(int id) {
    return home()._gestureScrollRect->gestureScrollRectState == GSRS_Big &&
           glm::distance(viewPosition(), Vec2(story::room(id).x, story::room(id).y)) < 1;
}

void turnWheel(Driver& game, float notches) {
    input::inject::wheel({540, 960}, notches);
    // Outlasts the zoom, so that callers can check the view straight away.
    game.wait(0.6f);
}

}  // namespace

TEST(HouseView, ZoomsByWheelAndTapAndPansOnlyInARoom) {
    Driver game;
    game.run("house 9 40\nwait .5");
    EXPECT_TRUE(showsRoom(3));

    turnWheel(game, -1);
    EXPECT_FLOAT_EQ(home().Scrollview->localScale().x, GestureScrollRect::overviewScale);
    EXPECT_FALSE(home().Top->active());
    // The overview does not pan: the same kind of drag that moves the view in a room must leave it
    // at zero here.
    game.drag({540, 1850}, {800, 1600});
    EXPECT_EQ(viewPosition(), Vec2(0));

    game.run("tap RoomBtn/6\nwait .5");
    EXPECT_TRUE(showsRoom(6));
    EXPECT_TRUE(home().Top->active());
    // Zooming into a locked room raises no notice; it takes a tap on the lock itself.
    EXPECT_FALSE(home().notices().roomunlock_->active());
    game.tap("6/biack/lock");
    EXPECT_TRUE(home().notices().roomunlock_->active());

    // The keys do the wheel's work: S goes out to the overview, A back into the room.
    for (const auto& [key, state] : {std::pair{'S', GSRS_Normal}, {'A', GSRS_Big}}) {
        input::inject::key(key);
        game.wait(0.5f);
        EXPECT_EQ(home()._gestureScrollRect->gestureScrollRectState, state);
    }

    const Vec2 before = viewPosition();
    game.drag({400, 900}, {700, 1100});
    EXPECT_GT(viewPosition().x, before.x + 200);
}

TEST(HouseView, ALongPressShowsItsRingOnlyInACompleteRoom) {
    Driver game;
    // With 18 done the first room is complete, with 17 it is one short.
    for (int done : {17, 18}) {
        game.run(fmt::format("house 9 {}", done));
        home().GotoRoom(1);
        game.wait(0.5f);
        const Vec2 onFireplace =
            pointer::toScreen(Vec2(game.find("LivingFireplace/LivingFireplace")->toWorld({0, 200, 0})));
        input::inject::pointerDown(onFireplace);
        // The ring has to be caught while the pointer is still down, since letting go removes it
        // in both cases.
        game.wait(0.47f);
        EXPECT_EQ(game.isShown("Quanload(Clone)/2"), done == 18);
        input::inject::pointerUp(onFireplace);
        game.wait(0.1f);
        EXPECT_FALSE(game.isShown("Quanload(Clone)"));
    }
}

TEST(HouseView, ATapSquashesFurnitureOnlyIfThePointerStayedClose) {
    Driver game;
    game.run("house 9 18");
    home().GotoRoom(1);
    game.wait(0.5f);
    const Ref<Object> fireplace = game.find("Furniture/LivingFireplace");
    // The scale may change on the piece itself or on one of its direct parts, so both are looked
    // at.
    const auto squashed = [&] {
        if (fireplace->localScale() != Vec3(1)) return true;
        return fireplace->children().indexIf([](const Ref<Object>& part) { return part->localScale() != Vec3(1); }) >=
               0;
    };
    // Each axis alone is within reach; together they are not.
    for (const auto& [moved, squashes] : {std::pair{Vec2(70, 70), true}, {Vec2(100, 100), false}}) {
        // The moves are about 99 and 141 long, so the limit lies between them and is measured
        // along the straight line, not per axis.
        SCOPED_TRACE(moved.x);
        const Vec2 press = pointer::toScreen(Vec2(fireplace->at("LivingFireplace")->toWorld({0, 200, 0})));
        input::inject::pointerDown(press);
        game.wait(0.05f);
        input::inject::pointerMove(press + moved);
        input::inject::pointerUp(press + moved);
        // Short enough to see the squash before it ends. The longer wait below lets the piece
        // recover, and `GotoRoom` undoes any shift the drag gave the view, so that the next round
        // starts alike.
        game.wait(0.1f);
        EXPECT_EQ(squashed(), squashes);
        game.wait(1);
        home().GotoRoom(1);
        game.wait(0.5f);
    }
}

TEST(FurnitureShop, ChargesOnceAndOnlyThoseWhoCanPay) {
    constexpr int swing = 111;
    Driver game;
    const Player& player = DataLoader::player;
    // The two stars at this stage are too few for the swing, so the purchase must end in the
    // notice with nothing taken.
    game.run("house 9 6\nwait .5\ntap GardenSwing/GardenSwing\nwait .5\ntap goumai\nwait .5");
    EXPECT_TRUE(home().notices().NoStar->active());
    EXPECT_EQ(player.star, 2);
    EXPECT_FALSE(player.FurnitureGet.contains(swing));

    // The second tap comes before the show has begun. Charging twice would leave fewer than three
    // stars.
    game.run("house 9 2\nwait .5\ntap GardenSwing/GardenSwing\nwait .5\ntap goumai\ntap goumai");
    EXPECT_EQ(PlayerUtils::Load().star, 3);
    EXPECT_TRUE(PlayerUtils::Load().FurnitureGet.contains(swing));
    game.run("until JiajuGetEffect\nwait 1");
    EXPECT_TRUE(panels::anyOpen()) << "the piece held up stands over the home";
    game.run("tap 540 960\nwait 3");
    EXPECT_FALSE(panels::anyOpen());
    // All that the show changed must be put back: the flag, the top bar and the scale of the
    // piece.
    EXPECT_FALSE(home().furnitureShop().is_buyfurniture);
    EXPECT_TRUE(home().Top->active());
    EXPECT_EQ(game.find("Exteriorwall/GardenSwing")->localScale(), Vec3(1));
}

/// A skin's change, or the end of its preview, builds the house anew: a show of the old piece ends, and the game goes
/// on as after the show. The parameter is how far the show has come.
class FurnitureShopRebuilt : public testing::TestWithParam<const char*> {};

TEST_P(FurnitureShopRebuilt, EndsTheShowAndKeepsThePurchase) {
    constexpr int swing = 111;
    Driver game;
    game.run("house 9 2\nwait .5\ntap GardenSwing/GardenSwing\nwait .5\ntap goumai");
    game.run(GetParam());
    // Builds the pieces anew while the show may still be using the old one.
    home().furniture().CreateFurniture();
    // Leaves time for any later step of the interrupted show to run and do harm, so the checks
    // below cover that as well.
    game.run("wait 4");
    EXPECT_TRUE(home().Top->active());
    EXPECT_FALSE(home().furnitureShop().is_buyfurniture);
    EXPECT_FALSE(game.isShown("JiajuGetEffect"));
    EXPECT_FALSE(panels::anyOpen());
    EXPECT_TRUE(PlayerUtils::Load().FurnitureGet.contains(swing));
    EXPECT_EQ(game.find("Exteriorwall/GardenSwing")->localScale(), Vec3(1));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, FurnitureShopRebuilt,
    testing::Values("wait 3",                                            // before the panel
                    "until JiajuGetEffect\nwait 1",                      // awaiting the tap
                    "until JiajuGetEffect\nwait 1\ntap 540 960\nwait 1"  // before the piece returns
                    ));

TEST(FurnitureShop, APanelThatOpensAsTheZoomInEndsLeavesTheTopBarToComeBack) {
    constexpr int swing = 111;
    Driver game;
    game.run("house 9 6\nwait .5");
    turnWheel(game, -1);
    ASSERT_FALSE(home().Top->active());
    game.tap("RoomBtn/1");
    // The view rests on the room a moment before the zoom counts as over; a piece's tap may land then.
    const GestureScrollRect& view = *home()._gestureScrollRect;
    // The moment is too short for a fixed wait, so it is polled for. Both conditions are needed:
    // the state holds from the start of the zoom, and the scale goes on holding after its end.
    game.waitUntil(
        [&] {
            return view.gestureScrollRectState == GSRS_ChangeToBigProcess &&
                   home().Scrollview->localScale().x == GestureScrollRect::roomScale;
        },
        "the zoom to come to rest on the room", 10);
    // Opens the panel directly, as a tap through the script could come too late for this moment.
    home().furnitureShop().offer(swing);
    game.wait(0.5f);
    ASSERT_TRUE(showsRoom(1));
    EXPECT_TRUE(home().Top->active()) << "the panel only asks, and hides nothing";
    game.run("tap quxiao\nwait .5");
    EXPECT_TRUE(home().Top->active());
}

TEST(FurnitureShop, TakesCoinsForAPiecePricedInCoins) {
    Driver game;
    game.run("house 9 18\nwait .5");
    // Exactly the price: a balance equal to it is enough and ends at 0.
    DataLoader::player.soap = 600;
    game.run("tap GardenBeehive/GardenBeehive\nwait .5\ntap goumai\nuntil JiajuGetEffect");
    EXPECT_EQ(PlayerUtils::Load().soap, 0);
}

TEST(FurnitureShop, APieceTooDearInCoinsLeadsToTheStore) {
    Driver game;
    game.run("house 9 18\nwait .5");
    DataLoader::player.soap = 0;
    // Too few stars bring up a notice, but too few coins close the panel and open the store.
    game.run("tap GardenBeehive/GardenBeehive\nwait .5\ntap goumai\nwait 1");
    EXPECT_TRUE(home().store_plane->activeInTree());
    EXPECT_FALSE(home().furnitureShop().BuyFurnitureUI->active());
    EXPECT_FALSE(DataLoader::player.FurnitureGet.contains(112));
}

TEST(ShippedStory, PassesTheCheckWhichFindsEachPlantedFault) {
    namespace fs = std::filesystem;
    // The faults are planted in a copy inside the data folder, so the shipped files stay as they
    // are.
    const fs::path content = dataFolder::path();
    for (const char* folder : {"tables", "dialogue"})
        fs::copy(fs::path("content") / folder, content / folder, fs::copy_options::recursive);
    ContentReport clean;
    checkStory(content, clean);
    // Stops the test here if the copy already has faults, as these could pass for the planted
    // ones.
    ASSERT_THAT(clean.faults(), testing::IsEmpty());

    const fs::path tasks = content / "tables/TaskAnalysis.txt";
    // The inner replacement names an effect that does not exist, and the outer one alters the
    // numbers of another row. If a search text is no longer in the table, nothing is planted and
    // the expectation below fails.
    files::write(tasks, replace(replace(files::read(tasks), "\t5\t4\t1\t修整", "\t5\t4\t1\t跳舞"), "\t9\t-1\t3\t2\t",
                                "\t9\t-1\t9\t1\t"));
    const fs::path rugTalk = content / "dialogue/living/Duihua4.txt";
    // Takes one of the two figures out of the scene while the narration still speaks of it.
    files::write(rugTalk, replace(files::read(rugTalk), "小满_150_左,Dovvik_-150_右", "小满_150_左"));
    ContentReport planted;
    checkStory(content, planted);
    // A superset, because one edit may cause several faults: three edits lead to the four named
    // here, in any order and perhaps among others.
    EXPECT_THAT(planted.faults(),
                testing::IsSupersetOf({HasSubstr(":5: there is no effect"), HasSubstr(":3: its room may not be clean"),
                                       HasSubstr("桂婶 may not have joined"),
                                       HasSubstr("Duihua4.txt:3: the narration tells of 小狗")}));
}
