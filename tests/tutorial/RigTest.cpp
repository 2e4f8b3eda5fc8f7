/*
 * Drives the effect scenes by their buttons and counts what is left on a 9 by 9 board. Cleared
 * pieces stay under Rig as inactive objects, while effects live under FxPool, so the two child
 * lists tell how far a blast, drop or dressing has gone. The tests wait between tap and count,
 * since the effects play out over time.
 */
#include <gmock/gmock.h>

#include <set>

#include "drive/Driver.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class Rig : public testing::Test {
protected:
    List<Ref<Object>> pieces() { return game.find("Rig")->children(); }
    int effects() { return game.find("FxPool")->childCount(); }

    int hiddenPieces() {
        List<Ref<Object>> hidden = pieces();
        hidden.removeIf([](const Ref<Object>& piece) { return piece->active(); });
        return hidden.size();
    }

    /// How many squares of the board have a picture on their middle.
    int filledSquares() {
        // A set, so two pictures on the same square count once.
        std::set<std::pair<int, int>> squares;
        for (const Ref<SpriteRenderer>& picture : game.find("Rig")->allInChildren<SpriteRenderer>()) {
            const Vec2 place(picture->object().position());
            // Finds the nearest square of the board, which the distance test then accepts or
            // rejects. A picture at (3.04, 5) fills square (3, 5), one at (3.4, 5) is too far from
            // it, and one at (9, 5) is clamped to (8, 5) and is a whole square away.
            const Vec2 square = glm::clamp(glm::round(place), 0.f, 8.f);
            if (glm::distance(place, square) < 0.1f) squares.emplace(square.x, square.y);
        }
        return static_cast<int>(squares.size());
    }

    Driver game;
};

TEST_F(Rig, ABlastClearsItsShapeAndResetRestoresTheBoard) {
    // The fewest and the most pieces of the 81 that may be hidden. Equal numbers demand an exact
    // count, and the largest blast hides 67 to 80, so at least one piece must remain.
    const std::tuple<std::string, int, int> blasts[] = {{"SingleLine", 17, 17},
                                                        {"TripleLine", 27, 27},
                                                        {"JiuKaplosion", 9, 9},
                                                        {"TwinExplosion", 9, 25},
                                                        {"Megaplosion", 81 - 14, 80}};
    for (const auto& [scene, fewest, most] : blasts) {
        SCOPED_TRACE(scene);
        game.run("scene " + scene);
        for (int round = 0; round < 3; ++round) {
            game.run("tap Boom\nexpect not Boom\nwait 3");
            EXPECT_THAT(hiddenPieces(), testing::AllOf(testing::Ge(fewest), testing::Le(most)));
            EXPECT_GT(effects(), 0);
            game.run("tap Reset\nwait 0.1");
            // Neither count can be negative, so a zero sum means that both are zero.
            EXPECT_EQ(hiddenPieces() + effects(), 0);
            EXPECT_EQ(filledSquares(), 81);
        }
        // The reset comes while the blast is still running, and pieces hidden by its later steps
        // stay hidden.
        game.run("tap Boom\ntap Reset\nwait 3");
        EXPECT_GT(hiddenPieces(), 0) << "a reset cancels nothing";
    }
}

TEST_F(Rig, ADropEndsWithEverySquareFilled) {
    for (const std::string scene : {"NoteAni_SpriteMode", "NoteAni_MeshMode"}) {
        game.run("scene " + scene);
        for (int round = 0; round < 12; ++round) {
            game.run("tap Drop\nexpect not Drop");
            EXPECT_LT(filledSquares(), 81) << scene;
            // The button is gone during the drop, and its return marks the end.
            game.run("until Drop\nwait 0.2");
            EXPECT_EQ(filledSquares(), 81) << scene;
            EXPECT_EQ(effects(), 0);
        }
    }
}

TEST_F(Rig, EachPressReplacesTheDressingOfTheLast) {
    game.run("scene NoteActive_Lvs");
    for (const std::string plan : {"Plan_A", "Plan_B", "Plan_A"}) {
        game.run("tap " + plan + "\nwait 0.5");
        EXPECT_GT(hiddenPieces(), 0);
        // Each hidden piece is dressed with two effects. Effects left over from the previous press
        // would break this balance: with 10 pieces hidden there must be 20, not 40.
        EXPECT_EQ(effects(), 2 * hiddenPieces());
    }

    game.run("scene RibbonRing\ntap Plan_A\nwait 0.5");
    const Ref<Object> ribbon = game.find("FxPool")->child(0);
    game.run("tap Plan_A\nwait 0.5");
    // The reference turns false once its object is destroyed, so the second press made new ribbons
    // and did not keep the old one.
    EXPECT_FALSE(ribbon);
    EXPECT_GT(effects(), 0);
    EXPECT_EQ(hiddenPieces(), 0);
}

}  // namespace
