#include <gtest/gtest.h>

#include "board/LevelCodes.h"
#include "drive/Levels.h"
#include "drive/bot/Bot.h"
#include "engine/time/Frame.h"
#include "pieces/Boards.h"
#include "pieces/JewelObj.h"

using namespace boards;

namespace {

Vec2 offsetOf(const JewelObj& piece) {
    return Vec2(piece.object().localPosition()) - Vec2(piece.square());
}

bool isOnItsCell(const JewelObj& piece) {
    return offsetOf(piece) == Vec2(0);
}

/// Steps until the piece rests exactly on its cell, recording how far out it got along `way`.
struct Nudged {
    float farthest = 0, nearest = 0;
    int frames = 0;
};

Nudged follow(BoardPlay& play, const JewelObj& piece, Vec2 way, int patience) {
    Nudged seen;
    for (; seen.frames <= patience; ++seen.frames, play.game.step()) {
        const float along = glm::dot(offsetOf(piece), way);
        seen.farthest = std::max(seen.farthest, along);
        seen.nearest = std::min(seen.nearest, along);
        if (seen.frames > 0 && isOnItsCell(piece)) break;
    }
    return seen;
}

}  // namespace

TEST(PieceMotions, AWobbleAndABumpEndOnTheCell) {
    BoardPlay play(besideAMatch("3"));
    const Ref<JewelObj> piece = pieceAt(1, 0);
    const auto offset = [&] { return offsetOf(*piece); };

    piece->SupportAnim(Direction::Left);
    play.game.wait(0.15f);
    EXPECT_LT(offset().x, -0.1f);
    piece->JewelSupportAnimStop();
    play.game.step(2);
    EXPECT_EQ(offset(), Vec2(0));
    EXPECT_EQ(piece->object().localScale(), Vec3(1));

    piece->MoveByLink(Direction::Up);
    play.game.wait(0.1f);
    EXPECT_GT(offset().y, 0.15f);
    play.game.wait(0.3f);
    EXPECT_EQ(offset(), Vec2(0));
}

TEST(PieceMotions, ANudgeGoesAQuarterSquareOutAndBackOntoItsCellAtAnyFrameRate) {
    struct Case {
        float timeScale;
        /// Out and back, a frame to turn, and one more step for a nudge down or left.
        int frames;
    };
    BoardPlay play(besideAMatch("3"));
    const Ref<JewelObj> piece = pieceAt(1, 0);
    const float z = piece->object().localPosition().z;
    for (const Case& each : {Case{1, 18}, Case{6, 6}}) {
        frame::setTimeScale(each.timeScale);
        play.game.step();  // A frame takes up the scale when it begins.
        const float step = 2 * frame::deltaTime();
        for (Direction direction : sides) {
            SCOPED_TRACE(fmt::format("time scale {}, direction {}", each.timeScale, int(direction)));
            const Vec2 way = stepOf(direction);
            piece->MoveByLink(direction);
            const Nudged seen = follow(play, *piece, way, 30);
            EXPECT_GT(seen.farthest, 0.25f);
            EXPECT_LE(seen.farthest, 0.25f + step + 1e-4f);
            EXPECT_GE(seen.nearest, -step - 1e-4f);
            EXPECT_LE(seen.frames, each.frames);
            EXPECT_EQ(piece->object().localPosition(), Vec3(Vec2(piece->square()), z));
        }
    }
    frame::setTimeScale(1);
}

TEST(PieceMotions, ASecondNudgeTakesOverFromTheFirstAtAnyPointOfIt) {
    BoardPlay play(besideAMatch("3"));
    const Ref<JewelObj> piece = pieceAt(1, 0);
    struct Case {
        Direction second;
        /// From wherever the first left it, a quarter square past its cell and back.
        int frames;
    };
    for (const auto& [second, frames] : {Case{Direction::Right, 20}, Case{Direction::Left, 28}}) {
        for (int gap = 1; gap < 18; ++gap) {
            SCOPED_TRACE(fmt::format("second nudge {} frames later, direction {}", gap, int(second)));
            piece->MoveByLink(Direction::Right);
            play.game.step(gap);
            piece->MoveByLink(second);
            const Nudged seen = follow(play, *piece, stepOf(second), 60);
            EXPECT_GT(seen.farthest, 0.25f);
            EXPECT_LE(seen.frames, frames);
            ASSERT_TRUE(isOnItsCell(*piece)) << offsetOf(*piece).x;
        }
    }
}

TEST(PieceMotions, DraggingAPieceOntoTheSelectedOneAcrossAWallLeavesBothOnTheirCells) {
    // A wall on the right of (1, 0). The selection moves to the dragged piece, and the drag then reaches the first
    // one: each is nudged twice, the second time while the first still runs.
    BoardPlay play(still("# # # # 5 / # 3 5 5 6", fmt::format(". {}", CellCodes::WallRight)));
    const Ref<JewelObj> selected = pieceAt(1, 0), dragged = pieceAt(2, 0);
    play.game.tapAt(levels::screenPoint({1, 0}));
    play.game.wait(0.5f);
    play.game.drag(levels::screenPoint({2, 0}), levels::screenPoint({1, 0}));
    play.game.wait(1);
    EXPECT_TRUE(isOnItsCell(*selected)) << offsetOf(*selected).x;
    EXPECT_TRUE(isOnItsCell(*dragged)) << offsetOf(*dragged).x;
    EXPECT_EQ(bot::boardFault(), "");
}
