/*
 * Finds the same-coloured pieces around a square and turns them into the row, column or 2x2 shape
 * that a piece makes there. A `Query` holds one question; its walks outward from the square feed
 * `line` and `squares`, and `ListPlus` picks or joins their results. Nothing is cached, so an
 * answer holds just for the board as it stood at the call. `RuleChecker` takes another path: it
 * has `Matcher` split a region into matches and hands them to the resolution.
 */
#include "pieces/Shapes.h"

#include "board/Board.h"
#include "match/Matcher.h"
#include "match/Resolution.h"
#include "play/GameController.h"

namespace {

// `piece` is a reference, so a query must not outlive the piece it asks about. `pos` may differ
// from the piece's real square when a move is being tried out.
struct Query {
    const JewelObj& piece;
    GridPos pos;
    int type;
    bool is_new;

    // A missing piece or cell, a piece that is already breaking or a cell with an effect ends a
    // line. A locked piece still counts.
    bool joins(GridPos square) const {
        const Jewel* jewel = liveBoard().jewelAt(square);
        const Cell* cell = liveBoard().cellAt(square);
        return jewel && cell && !jewel->is_DestroyAnim && jewel->JewelType == type &&
               cell->CellEffect == CellEffects::None && (isJewel(jewel->Type) || jewel->Type == PieceKind::JewelLock);
    }

    // Reads the piece without a null check, so call it after `joins` has accepted the square.
    bool isListed(GridPos square) const { return !is_new || liveBoard().jewelAt(square)->is_New; }

    /// Nearest first. It stops level with the piece's real square, so that the piece never counts its old place.
    Pieces walk(Direction direction) const {
        const GridPos step = stepOf(direction);
        const int axis = step.x != 0 ? 0 : 1;
        Pieces found;
        // With the piece really at (3,2) and tried at (4,2), the walk to the left stops at once,
        // since x is 3 there. A piece that joins but is not listed is left out, yet the walk goes
        // on past it.
        for (GridPos at = pos + step; at[axis] != piece.square()[axis] && joins(at); at += step)
            if (isListed(at)) found.add(liveBoard().JewelGribScript(at));
        return found;
    }

    Pieces line(Direction from, Ref<JewelObj> bonus) const;
    Pieces squares() const;
};

Pieces withBonus(Pieces pieces, const Ref<JewelObj>& bonus) {
    if (bonus) pieces.add(bonus);
    return pieces;
}

// Both walks run outwards, so one is turned round to give a list from end to end: 3,2 and 5,6 with
// bonus 4 become 2,3,4,5,6.
Pieces ListAdd(Pieces backwards, Pieces forwards, const Ref<JewelObj>& bonus) {
    backwards.reverse();
    Pieces all = withBonus(std::move(backwards), bonus);
    all.addAll(std::move(forwards));
    return all;
}

Pieces Query::line(Direction from, Ref<JewelObj> bonus) const {
    if (type > Colour::Eighth) return {};
    Pieces before = walk(from), after = walk(opposite(from));
    // The piece itself is not counted, so two neighbours, on one side or one on each, make a line
    // of three.
    return before.size() + after.size() > 1 ? ListAdd(std::move(before), std::move(after), bonus) : Pieces{};
}

/// Three pieces for each 2x2 square at `pos`.
Pieces Query::squares() const {
    Pieces found;
    for (Direction vertical : {Direction::Up, Direction::Down}) {
        const Pieces column = walk(vertical);
        if (column.empty()) continue;
        for (Direction horizontal : {Direction::Right, Direction::Left}) {
            const Pieces row = walk(horizontal);
            const GridPos corner = pos + stepOf(vertical) + stepOf(horizontal);
            if (row.empty() || corner.y == piece.square().y || !joins(corner) || !isListed(corner)) continue;
            // Two squares on the same vertical side share the column piece, which is then passed
            // in once for each.
            found.addAll({liveBoard().JewelGribScript(corner), column.first(), row.first()});
        }
    }
    return found;
}

/// A line of five takes a sixth piece of its colour from beside its middle.
Pieces longLine(Pieces line, const Ref<JewelObj>& bonus, GridPos pos, int axis) {
    line = withBonus(std::move(line), bonus);
    // The bonus is already in, so five means four neighbours and the piece itself.
    if (!bonus || line.size() != 5) return line;

    GridPos middle = pos;
    middle[axis] = 0;
    for (const Ref<JewelObj>& piece : line) middle[axis] += piece->square()[axis];
    // The average needs no sorted list: a row at x 2 to 6 adds up to 20, and 20 / 5 is 4.
    middle[axis] /= line.size();

    const GridPos across = axis == 0 ? GridPos(0, 1) : GridPos(1, 0);
    for (GridPos beside : {middle + across, middle - across}) {
        const Ref<JewelObj>& sixth = liveBoard().JewelGribScript.orEmpty(beside);
        // The first side that fits wins, so at most one extra piece joins.
        if (sixth && sixth != bonus && sixth->jewel.JewelType == bonus->jewel.JewelType) return withBonus(line, sixth);
    }
    return line;
}

/// An arm of three in a cross loses the piece that stands alone on its side.
void trimArm(Pieces& arm, GridPos pos, int axis) {
    if (arm.size() != 3) return;
    const auto isBefore = [&](const Ref<JewelObj>& piece) { return piece->square()[axis] < pos[axis]; };
    const auto before = std::count_if(arm.begin(), arm.end(), isBefore);
    // With `pos` at x 4, the arm 3,5,6 has one piece before it and loses 3; the arm 2,3,5 has two
    // and loses 5. An arm that lies on one side stays whole.
    if (before == 1 || before == 2)
        arm.removeIf([&](const Ref<JewelObj>& piece) { return isBefore(piece) == (before == 1); });
}

}  // namespace

Pieces Shapes::GetRow(const JewelObj& piece, GridPos pos, int type, Ref<JewelObj> bonus, bool is_new) {
    return Query{piece, pos, type, is_new}.line(Direction::Left, bonus);
}

Pieces Shapes::GetCollumn(const JewelObj& piece, GridPos pos, int type, Ref<JewelObj> bonus, bool is_new) {
    return Query{piece, pos, type, is_new}.line(Direction::Up, bonus);
}

Pieces Shapes::GetFourfold(const JewelObj& piece, GridPos pos, int type, Ref<JewelObj> bonus, bool is_new) {
    if (type > Colour::Eighth) return {};
    const Query query{piece, pos, type, is_new};
    Pieces found = query.squares();
    if (found.empty()) return {};

    // Pieces in line with the square join it, even a single one; the test keeps out those already
    // found.
    for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
        for (const Ref<JewelObj>& inLine : query.walk(direction))
            if (!found.contains(inLine)) found.add(inLine);
    return ListAdd(std::move(found), {}, bonus);
}

// The sizes leave out the piece itself: 4 is a line of five, 2 and 2 a cross, 3 a line of four or
// a square, 2 a line of three. The order of the tests is the ranking, and a column beats a row of
// the same rank.
Pieces Shapes::ListPlus(Pieces column, Pieces row, Pieces square, Ref<JewelObj> bonus, GridPos pos) {
    if (column.size() >= 4) return longLine(column, bonus, pos, 1);
    if (row.size() >= 4) return longLine(row, bonus, pos, 0);

    if (column.size() >= 2 && row.size() >= 2) {
        trimArm(column, pos, 1);
        trimArm(row, pos, 0);
        column.addAll(row);
        return withBonus(column, bonus);
    }
    for (const Pieces* shape : {&column, &row, &square})
        if (shape->size() >= 3) return withBonus(*shape, bonus);
    for (const Pieces* line : {&column, &row})
        if (line->size() == 2) return withBonus(*line, bonus);
    return {};
}

Pieces Shapes::getList(Ref<JewelObj> piece) {
    const GridPos at = piece->square();
    const int colour = piece->jewel.JewelType;
    // The queries get no bonus, because `ListPlus` judges sizes without the piece and then adds it
    // once.
    return ListPlus(GetCollumn(*piece, at, colour, {}, false), GetRow(*piece, at, colour, {}, false),
                    GetFourfold(*piece, at, colour, {}, false), piece, at);
}

void JewelObj::RuleChecker() {
    if (isLeaving) return;
    if (isDropTarget(jewel.Type)) return jewlStarCheck();
    if (!Colour::canMatch(jewel.JewelType)) return;

    const Board& board = liveBoard();
    const List<GridPos> region = Matcher::GetSameTypeJewelPos(board, jewel.JewelType, square(), false);
    if (region.size() < 3) return;
    const List<MatchingGraphInfo> matches = Matcher::MatchingGraph(board, region, square());
    if (matches.empty()) return;

    // Every member is marked before `JewelProcess` starts; `takeLives` clears the mark when it
    // takes the lives.
    for (const MatchingGraphInfo& match : matches)
        for (GridPos pos : match.allPos)
            if (const Ref<JewelObj>& member = board.JewelGribScript(pos)) member->is_Indestroy = true;
    controller().resolution().JewelProcess(matches);
    Checked = true;
}

void JewelObj::queueMatchCheck() {
    Pieces& queue = controller().CheckRuleList;
    // The piece waits in the queue at most once, however often it asks.
    if (!queue.contains(this)) queue.add(this);
}
