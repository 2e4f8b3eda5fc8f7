/*
 * Scores swaps for the bot with fixed weights. One swap is found for each square, the two pieces
 * are really exchanged on the live board, the matches and blasts that follow are added up, and the
 * pieces are put back. The list comes out in board order, not sorted by value. The last three
 * functions stand apart and only answer questions about the drop targets and goals of the running
 * level.
 */
#include "match/MoveEvaluation.h"

#include "match/Matcher.h"
#include "match/MoveSearch.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

// The position in this list is the index into every weight table, and into both rows and columns
// of `AICombinationWeight`. A change of order or length has to be made in all of them.
constexpr std::array powers = {Power::BOOM,   Power::ROW_LIGHTING, Power::COLLUMN_LIGHTING,
                               Power::S_BOOM, Power::MAGIC,        Power::SIX};
/// One weight for each of `powers`.
using Weights = std::array<int, powers.size()>;

/// For making that special, and for setting it off.
constexpr Weights AIChangeWeight = {350, 200, 200, 200, 450, 500};
constexpr Weights AITriggerWeight = {120, 80, 80, 80, 150, 200};
/// For swapping two specials.
constexpr std::array<Weights, powers.size()> AICombinationWeight = {{
    {750, 700, 700, 650, 960, 1000},
    {700, 360, 360, 560, 800, 860},
    {700, 360, 360, 560, 800, 860},
    {650, 560, 560, 480, 800, 860},
    {960, 800, 800, 800, 2000, 2000},
    {1000, 860, 860, 860, 2000, 2000},
}};
constexpr int clearTargetWeight = 250;
constexpr int layeredCellWeight = 50;

/// Zero for no power.
template <class Entry>
Entry byPower(const std::array<Entry, powers.size()>& table, Power power) {
    const auto found = std::find(powers.begin(), powers.end(), power);
    return found == powers.end() ? Entry{} : table[found - powers.begin()];
}

int AIClearJewelTypeWeight(PieceKind kind) {
    return isCover(kind) || isAnyOf(kind, PieceKind::Ice, PieceKind::SoapBubble) ? 50 : 0;
}

// Counts goals, not the pieces they still need: one goal with 20 to go adds 1, and a finished goal
// adds nothing.
int unmetGoalsOf(int kind) {
    int count = 0;
    for (const Goal& goal : controller().Target) count += goal.kind == kind && goal.count > 0;
    return count;
}

/// What a piece of kind `counted` adds for the unmet goals of its colour.
int goalValue(const Jewel& jewel, PieceKind counted) {
    // Colour goals count only in this mode. One unmet goal of the piece's colour is worth 250.
    if (controller().GameType != GameMode::Clear || jewel.Type != counted) return 0;
    return clearTargetWeight * unmetGoalsOf(jewel.JewelType);
}

int dropTargetsAbove(const Board& board, GridPos square) {
    int count = 0;
    // A larger y is higher on the board, so this looks at the part of the column above the square.
    for (int y = square.y + 1; y < boardSize; ++y)
        if (const Jewel* jewel = board.jewelAt({square.x, y})) count += isDropTarget(jewel->Type);
    return count;
}

// An empty square is worth 0. Ice on a layered cell with one drop target above it, on a board with
// `Is_Fall`, gives 50 + 50 + 250 = 350.
int valueOfClearing(const Board& board, GridPos square) {
    const Jewel* jewel = board.jewelAt(square);
    if (!jewel) return 0;
    int value = AIClearJewelTypeWeight(jewel->Type) + goalValue(*jewel, PieceKind::SoapBubble);
    if (const Cell* cell = board.cellAt(square); cell && isAnyOf(cell->CellType, 1, 2, 3)) value += layeredCellWeight;
    if (board.Is_Fall) value += clearTargetWeight * dropTargetsAbove(board, square);
    return value;
}

// The value of standing next to a match without being in it. Here colour goals count for honey
// eggs, whereas a direct clear counts them for soap bubbles.
int valueOfClearingBeside(const Board& board, GridPos square) {
    const Jewel* jewel = board.jewelAt(square);
    return jewel ? AIClearJewelTypeWeight(jewel->Type) + goalValue(*jewel, PieceKind::Honey_egg) : 0;
}

// Bombs reach one square in each direction, and line clearers a whole row or column. Other powers
// give an empty set, so a colour clearer adds no blast here.
SquareSet blastArea(Power power, GridPos at) {
    if (isBomb(power)) return SquareSet::rectangle(at - 1, at + 1);
    if (power == Power::ROW_LIGHTING) return SquareSet::rectangle({0, at.y}, {boardSize - 1, at.y});
    if (power == Power::COLLUMN_LIGHTING) return SquareSet::rectangle({at.x, 0}, {at.x, boardSize - 1});
    return {};
}

/// The two pieces have been exchanged.
int valueOfMatches(const Board& board, const Jewel& first, const Jewel& second) {
    List<MatchingGraphInfo> matches;
    for (const Jewel* moved : {&first, &second}) {
        // This is the square after the exchange, because the swap updates the pieces' records as
        // well as the grid.
        const GridPos at = moved->JewelPosition;
        matches.addAll(
            Matcher::MatchingGraph(board, Matcher::GetSameTypeJewelPos(board, moved->JewelType, at, false), at));
    }

    int value = 0;
    SquareSet matched, blasted;
    for (const MatchingGraphInfo& match : matches) {
        value += byPower(AIChangeWeight, match.power);
        for (GridPos square : match.allPos) {
            // With `is_New` false a region consists of squares that hold a piece, so the pointer
            // needs no test.
            const Power power = board.jewelAt(square)->JewelPower;
            // The two moved pieces get no trigger weight, but their blast areas still count below.
            if (!isAnyOf(square, first.JewelPosition, second.JewelPosition)) value += byPower(AITriggerWeight, power);
            value += valueOfClearing(board, square);
            blasted = blasted | blastArea(power, square);
            matched.add(square);
        }
    }
    // These are sets, so a square beside two matches is counted once. One that is both beside a
    // match and in a blast is counted in both loops.
    for (GridPos square : matched.grown() - matched) value += valueOfClearingBeside(board, square);
    for (GridPos square : blasted - matched) value += valueOfClearing(board, square);
    return value;
}

}  // namespace

List<AI::SwitchOp> MoveEvaluation::GetALLJewelInfo() {
    const Board& board = liveBoard();
    const MoveSearch search(board);
    List<AI::SwitchOp> swaps;
    for (GridPos square : allSquares)
        if (const std::optional<MoveSearch::SupportPos> move = search.MoveChecker(square))
            swaps.add({square, move->m_grid1,
                       GetJewelPower(board.JewelGribScript(square), board.JewelGribScript(move->m_grid1))});
    return swaps;
}

int MoveEvaluation::GetJewelPower(Ref<JewelObj> jewel1, Ref<JewelObj> jewel2) {
    Board& board = liveBoard();
    Matcher::SwapJewelPosition(board, jewel1, jewel2);
    const int value = valueOfMatches(board, jewel1->jewel, jewel2->jewel);
    // This must come before the return. The search in `GetALLJewelInfo` keeps sets of squares from
    // before the exchange but reads the pieces from this board, so a swap left standing would
    // spoil the moves found after it.
    Matcher::SwapJewelPosition(board, jewel1, jewel2);
    // The inner lookup picks the row and the outer one the column: a bomb with a row clearer gives
    // 700. A piece without power gives a row of zeros, and so adds nothing.
    return value + byPower(byPower(AICombinationWeight, jewel1->jewel.JewelPower), jewel2->jewel.JewelPower);
}

List<Jewel> MoveEvaluation::GetFallJewel() {
    List<Jewel> targets;
    for (const Ref<JewelObj>& piece : liveBoard().pieces())
        if (isDropTarget(piece->jewel.Type)) targets.add(piece->jewel);
    return targets;
}

bool MoveEvaluation::IsInClearTarget(const Jewel& jewel) {
    // Goals name plain pieces by colour, and ice and frozen pieces by the code of their kind. Any
    // other piece keeps the key 0.
    int key = jewel.Type == PieceKind::Jewel ? jewel.JewelType : 0;
    if (isAnyOf(jewel.Type, PieceKind::Ice, PieceKind::JewelIce)) key = codeOf(jewel.Type);
    return controller().Target.empty() || unmetGoalsOf(key) > 0;
}

bool MoveEvaluation::IsUnderFallJewel(const Jewel& jewel, bool bCompareCollumn, bool bCompareRow) {
    for (const Jewel& target : GetFallJewel()) {
        const GridPos apart = target.JewelPosition - jewel.JewelPosition;
        // The row test ignores the column. For a target on (3,7) and a piece on (5,2) the distance
        // is (-2,5): the column test fails and the row test holds.
        if ((bCompareCollumn && apart.x == 0) || (bCompareRow && apart.y > 0)) return true;
    }
    return false;
}
