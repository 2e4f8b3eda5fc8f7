#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/bot/Bot.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "support/TestLevel.h"

namespace {

/// Piece codes: specials, the eighth colour, covers, locks, and every obstacle that needs no settings.
const List<int> extras = {30, 34, 38, 51, 78, 81, 162, 162, 8,   16,  17,  18,  88,  90,  20,  22,  25,  57,  97, 9,
                          10, 11, 12, 13, 14, 15, 70,  72,  152, 153, 161, 163, 166, 176, 199, 200, 203, 178, 183};
const List<int> floors = {CellCodes::WallLeft, CellCodes::WallUp, CellCodes::Soap2, CellCodes::Jam1, CellCodes::Lawn};

/// A few kinds of each, scattered over random pieces.
TestLevel crowdedLevel(std::uint64_t seed) {
    rng::Stream random(seed);
    const auto anyOf = [&](const List<int>& codes) { return codes[random.range(0, codes.size())]; };
    const List<int> kinds = {anyOf(extras), anyOf(extras), anyOf(extras), anyOf(extras)};
    const int floor = anyOf(floors);

    TestLevel level{.goals = {{6, 99}}, .weights = {20, 20, 20, 20, 0, 0, 0, 0}};
    level.weights[random.range(0, 4) == 0 ? Colour::Eighth : 4] = 20;
    for (int i = 0; i < boardSquares; ++i) {
        const char gap = i % boardSize == boardSize - 1 ? '/' : ' ';
        level.pieces += (i >= boardSize && random.range(0, 7) == 0 ? toText(anyOf(kinds)) : ".") + gap;
        level.cells += (random.range(0, 8) == 0 ? toText(floor) : ".") + gap;
    }
    return level;
}

}  // namespace

class CrowdedBoard : public testing::TestWithParam<int> {};

/// The bot throws on a hang, a refused swap, a stray piece or an unfilled cell.
TEST_P(CrowdedBoard, ComesToRestAfterEveryMove) {
    const std::uint64_t seed = GetParam();
    crowdedLevel(seed).install();
    Driver game({.seed = seed});
    game.run("level test");
    EXPECT_NO_THROW(bot::play(game, {.maxMoves = 15}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrowdedBoard, testing::Range(1, 13));
