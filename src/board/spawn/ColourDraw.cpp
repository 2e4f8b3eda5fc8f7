/*
 * Draws colours by weight and, on request, repeats the draw until the colour completes no match at
 * the square. Both searches for a fitting colour share one loop and differ in the highest colour
 * they accept. The loop is bounded, so it ends even when the weights offer nothing that fits.
 */
#include "board/spawn/ColourDraw.h"

#include "engine/base/Random.h"
#include "match/Matcher.h"

namespace {

bool completesMatch(const Board& board, GridPos pos, int colour) {
    List<GridPos> region = Matcher::GetSameTypeJewelPos(board, colour, pos, true);
    return region.size() >= 3 && !Matcher::MatchingGraph(board, std::move(region), noPos).empty();
}

/// When every colour makes a match, it settles for the last one tried.
int colourUpTo(int highest, const Board& board, GridPos pos, bool avoidMatch) {
    List<int> matching;
    for (int draws = 0; draws < ColourDraw::maxDraws; ++draws) {
        const int colour = ColourDraw::RandomJewelType(board);
        // A colour already found to match is not tested again, but the draw still counts towards
        // maxDraws.
        if (colour > highest || matching.contains(colour)) continue;
        if (!avoidMatch || !completesMatch(board, pos, colour)) return colour;
        matching.add(colour);
    }
    return matching.empty() ? 0 : matching.last();
}

}  // namespace

int ColourDraw::RandomJewelType(const Board& board) {
    const int drawn = RandomJewelType(board, {});
    if (drawn < 0) fail("the board has no colour weight above 0");
    return drawn;
}

int ColourDraw::RandomJewelType(const Board& board, const List<int>& CheckedType) {
    const List<int>& types = board.JewelTypeList;
    const auto weightOf = [&](int i) { return CheckedType.contains(types[i]) ? 0 : board.JewelTypeProportion[i]; };
    long long sum = 0;
    for (int i = 0; i < types.size(); ++i) sum += weightOf(i);
    if (sum <= 0) return -1;

    // Weights 30, 50 and 20 with a roll of 65: taking off 30 leaves 35, taking off 50 falls below
    // 0, so the second type is chosen. The roll is below the sum, which keeps the index inside the
    // list.
    long long roll = rng::range(0, 100) % sum;
    int index = 0;
    while ((roll -= weightOf(index)) >= 0) ++index;
    return types[index];
}

int ColourDraw::randomjewel(const Board& board, GridPos pos, bool is_recover) {
    return colourUpTo(Colour::Eighth, board, pos, is_recover);
}

int ColourDraw::ordinaryColour(const Board& board, GridPos pos, bool is_recover) {
    return colourUpTo(Colour::ordinaryCount - 1, board, pos, is_recover);
}
