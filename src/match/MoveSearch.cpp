/*
 * Finds legal swaps from sets of squares filled by the constructor: those open to swapping, and
 * for each colour those whose piece can match. A swap is tried on a copy of a colour's set, never
 * on the board. The public searches share one loop and differ in when their visitor stops it. The
 * sets are not refreshed, so a search is valid only while the board stays as it was.
 */
#include "match/MoveSearch.h"

#include "engine/base/Random.h"
#include "match/Matcher.h"
#include "pieces/JewelObj.h"

namespace {

constexpr std::array partnerSides = {Direction::Up, Direction::Down, Direction::Right, Direction::Left};

// Such a swap is legal without any match, and `trySwap` then looks for none.
bool clearsColourOf(const Jewel& special, const Jewel& other) {
    return isColourClearer(special.JewelPower) && isJewel(other.Type);
}

}  // namespace

MoveSearch::MoveSearch(const Board& board) : board_(board) {
    for (GridPos square : allSquares) {
        const Ref<JewelObj>& piece = board.JewelGribScript(square);
        if (!piece) continue;
        // Independent of `open_`: a piece on a cell with an effect cannot be swapped, but can
        // still complete a match for others.
        if (Matcher::canMatch(*piece)) ofColour_[piece->jewel.JewelType].add(square);
        const Cell* cell = board.cellAt(square);
        if (cell && cell->CellEffect == CellEffects::None && isFalling(piece->jewel.Type) && piece->isTouchable())
            open_.add(square);
    }
}

SquareSet MoveSearch::matchedAfterSwap(GridPos centre, GridPos partner) const {
    const int colour = board_.jewelAt(partner)->JewelType;
    if (!Colour::canMatch(colour) || !ofColour_[colour].contains(partner)) return {};

    SquareSet after = ofColour_[colour];
    // If both squares hold the colour, the swap changes nothing and both stay. Otherwise the piece
    // leaves `partner` for `centre`: with (2,0) and (3,0) in the set, moving (4,1) to (4,0) gives
    // a row of three.
    if (!after.contains(centre)) after.remove(partner);
    after.add(centre);
    return Matcher::matchedSquares(after.partAt(centre));
}

std::optional<MoveSearch::SupportPos> MoveSearch::trySwap(GridPos centre, Direction side) const {
    const GridPos partner = centre + stepOf(side);
    // Open squares hold a piece, which makes both pointers below valid. `centre` is not tested, so
    // callers must take it from `open_`.
    if (!open_.contains(partner)) return std::nullopt;

    const Jewel &own = *board_.jewelAt(centre), &other = *board_.jewelAt(partner);
    const bool clearsColour = clearsColourOf(own, other) || clearsColourOf(other, own);
    const bool special = clearsColour || (own.JewelPower != Power::None && other.JewelPower != Power::None);
    SquareSet matched = clearsColour ? SquareSet() : matchedAfterSwap(centre, partner);
    // A wall forbids the swap even for two specials.
    if ((matched.empty() && !special) || board_.wallBetween(centre, partner)) return std::nullopt;

    matched.remove(centre);
    return SupportPos{centre, partner, matched, special};
}

template <class Visit>
bool MoveSearch::findMove(SquareSet squares, const Visit& visit) const {
    for (GridPos square : squares)
        for (Direction side : partnerSides)
            if (const std::optional<SupportPos> move = trySwap(square, side); move && visit(*move)) return true;
    return false;
}

bool MoveSearch::anyMove() const {
    return findMove(open_, [](const SupportPos&) { return true; });
}

std::optional<MoveSearch::SupportPos> MoveSearch::hint() const {
    std::optional<SupportPos> chosen;
    int seen = 0;
    findMove(open_, [&](const SupportPos& move) {
        // The list leaves out the centre, so three squares here mean a match of four.
        const bool large = move._destroyList.size() >= Matcher::smallestMatch;
        // Keeping the nth move with chance 1/n draws evenly from all of them, without a list.
        if (large || rng::cosmetic().range(0, ++seen) == 0) chosen = move;
        return large;
    });
    return chosen;
}

List<MoveSearch::SupportPos> MoveSearch::allMoves() const {
    List<SupportPos> moves;
    findMove(open_, [&](const SupportPos& move) {
        moves.add(move);
        return false;
    });
    return moves;
}

std::optional<MoveSearch::SupportPos> MoveSearch::MoveChecker(GridPos square) const {
    std::optional<SupportPos> first;
    // A square that is not open leaves an empty set, and the result is then empty too.
    findMove(open_ & SquareSet::rectangle(square, square), [&](const SupportPos& move) {
        first = move;
        return true;
    });
    return first;
}
