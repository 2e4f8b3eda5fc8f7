/*
 * Plays the two booster lessons through the driver: the hammer of level 15 and the multi-bomb on
 * the page of level 10. Each lesson gives a booster, blocks other input until that booster is used
 * or chosen, then stores a preference so that it does not come back. The tests follow the player's
 * booster counts, the AllMark overlay and the board's picture. They depend on the order of visits,
 * since counts and preferences carry over from one level to the next.
 */
#include "core/tables/GameTables.h"
#include "engine/ui/Button.h"
#include "tutorial/LessonFixture.h"

namespace {

class BoosterLesson : public LessonFixture {
protected:
    void tapSquare(GridPos square) {
        game.tapAt(levels::screenPoint(square));
        levels::settle(game);
    }
    void pickHammer() { game.run("tap Hammer1/Slot\nwait 0.3"); }

    /// The win screen of level 9 only offers the way home, so its other button is brought out by hand.
    void openPageOfLevelTen() {
        twoMoves({{0, 3}}).install();
        game.run("level test 9\nswap 0 0 1 0\nuntil Win/Tips");
        game.find("Tips/Buttons")->at("Next")->setActive(true);
        game.run("wait 0.5\ntap Buttons/Next\nuntil RePlay\nwait 1");
    }
};

TEST_F(BoosterLesson, TheHammerIsTaughtByItsButtonAndOneSquareAndOnlyOnce) {
    game.run("level 14");
    const int hammers = player.SingleBoom;
    // Gives the tap on the shuffle slot something to spend, so an unchanged board shows that the
    // lesson blocked it.
    player.Shuffle = 1;
    game.run("level 15");
    EXPECT_EQ(player.SingleBoom, hammers + 1);
    EXPECT_EQ(game.text("Duihua/Text"), "送你一把好用的小锤子！\r\n点一下，把它拿起来。");

    const std::string before = levels::picture();
    // Used before and after the hammer is picked up. It leaves out square (4, 4), the one the
    // lesson asks for, and compares the board's picture with the one taken at the start.
    const auto tryEverythingElse = [&] {
        tapOver(guide().SettingBtn);
        tapOver(game.find("Shuffle/Slot"));
        for (GridPos square : allSquares)
            if (square != GridPos(4, 4)) game.tapAt(levels::screenPoint(square));
        game.run("tap 540 1600\nwait 2\nexpect not PauseUI\nexpect AllMark");
        EXPECT_EQ(levels::picture(), before);
    };
    tryEverythingElse();

    pickHammer();
    EXPECT_EQ(markedSquares(), List<GridPos>{GridPos(4, 4)});
    tapOver(guide().PropLv1Btn);
    tryEverythingElse();

    tapSquare({4, 4});
    // The lesson gave one hammer and the blow spent it, so the count is back where it began.
    EXPECT_EQ(player.SingleBoom, hammers);
    game.run("expect not AllMark\nexpect not Duihua\nexpect pref PROPGUIDE2 = 1\nbot --moves 1");
    // The hammer's blow is not counted as a move: the single step is the bot's.
    EXPECT_EQ(controller().Step, 1);

    game.run("level 15\nexpect not AllMark");
    EXPECT_EQ(player.SingleBoom, hammers);
}

TEST_F(BoosterLesson, AHammerLessonThatWasLeftComesBackOnlyWhileAHammerIsHeld) {
    game.run("level 15");
    pickHammer();
    // Read after the lesson's gift, so an equal count on the next visit shows that no second
    // hammer is given.
    const int hammers = player.SingleBoom;
    game.run("level 15\nexpect AllMark");
    EXPECT_EQ(player.SingleBoom, hammers);

    player.SingleBoom = 0;
    game.run("level 15\nexpect not AllMark\nbot --moves 1");
    EXPECT_EQ(controller().Step, 1);
}

TEST_F(BoosterLesson, MissingOrBadTipsSkipTheLesson) {
    game.run("level 14");
    // No rows, one row where two are needed, and two rows of which the first has a word in a
    // number's place.
    for (const char* tips : {"", "0\t0\tone row\n", "0\tup\tfirst\n0\t0\tsecond\n"}) {
        game.run("intro 15\nwait 0.1");
        // Swapped in after the intro has started and before the lesson begins. The table is shared
        // by the whole program, so it is put back before the next round.
        const Bundle sound = std::exchange(GameTables::configurationAB, Bundle(Bundle::Texts{{"Prop_2", tips}}));
        game.run("settle\nexpect not AllMark");
        GameTables::configurationAB = sound;
        EXPECT_TRUE(levels::takesInput());
    }
}

TEST_F(BoosterLesson, TheBotFollowsTheHammerLesson) {
    game.run("level 15\nbot --moves 1\nexpect pref PROPGUIDE2 = 1");
    EXPECT_EQ(controller().PopUseTimes, 1);
}

TEST_F(BoosterLesson, ThePageOfLevelTenGivesAMultiBombAndWaitsUntilItIsChosen) {
    game.run("level 8");
    const int bombs = player.LihgtBoom;
    openPageOfLevelTen();
    EXPECT_EQ(player.LihgtBoom, bombs + 1);
    EXPECT_TRUE(game.find("CircularMark(Clone)")->isWithin(*guide().PropBLBtn));
    // The world height of an object's upper edge. The page's lower edge is worked out from
    // rect().min in the same way.
    const auto top = [](const Ref<Object>& object) { return object->toWorld(Vec3(object->rect().max, 0)).y; };
    const Ref<Object> tip = guide().Duihua, page = game.find("RePlay");
    EXPECT_LT(top(tip->at("Portrait")), page->toWorld(Vec3(page->rect().min, 0)).y) << "the tip stands under the page";

    // While the lesson waits, neither button of the page may act: both the page and the overlay
    // must still be there two seconds later.
    tapOver(game.find("RePlay/Close"));
    tapOver(game.find("RePlay/Next"));
    game.run("wait 2\nexpect AllMark\nexpect RePlay");

    tapOver(guide().PropBLBtn);
    game.run("expect not AllMark\nexpect not Arrow_d(Clone)\nexpect pref PROPGUIDE1 = 1");
    EXPECT_TRUE(game.find("RePlay/Next")->require<Button>()->listening());

    openPageOfLevelTen();
    // Still one more than at the start, so opening the page again gives no second bomb.
    EXPECT_EQ(player.LihgtBoom, bombs + 1);
    EXPECT_FALSE(game.isShown("AllMark"));
}

}  // namespace
