/*
 * Finds matches in two stages: a flood from one square gathers a region of one colour, and
 * templates are then cut out of that region. The full match records and the bare set of matched
 * squares come from the same cutting routine, so a search for moves and a real clear agree on what
 * matches. The templates are turned into sets of squares once, at the first search.
 */
#include "match/Matcher.h"

#include <optional>

#include "engine/base/Log.h"
#include "pieces/JewelObj.h"

namespace {

/// A template with its anchor on square (0, 0).
struct Shape {
    // Points into the template list, which therefore has to stay in place as long as the shapes
    // are used.
    const GraphInfo* graph = nullptr;
    SquareSet squares;
    int size = 0;
};

struct Fit {
    const GraphInfo* graph = nullptr;
    GridPos anchor;
    SquareSet squares;
};

List<Shape> makeShapes() {
    List<Shape> shapes;
    for (const GraphInfo& graph : MatchTemplates::TemplateList()) {
        SquareSet squares;
        for (GridPos square : SquareSet::rectangle({0, 0}, {graph.wide - 1, graph.height - 1}))
            if (graph.data[square.x][square.y] > 0) squares.add(square);
        // A template without squares must stay out: it would fit everywhere and cut nothing, and
        // `forEachFit` would go on for ever.
        if (!squares.empty()) shapes.add({&graph, squares, squares.size()});
    }
    return shapes;
}

/// By the templates' priority, then the lowest x, then the lowest y.
std::optional<Fit> firstFit(SquareSet region) {
    static const List<Shape> shapes = makeShapes();

    GridPos low(boardSize), high(0);
    for (GridPos square : region) {
        low = glm::min(low, square);
        high = glm::max(high, square);
    }
    const int regionSize = region.size();
    for (const Shape& shape : shapes) {
        if (shape.size > regionSize) continue;
        // Anchors for which the template stays inside the region's bounding box. If the region
        // runs from x = 2 to 5 and the template is 3 wide, x can be 2 or 3 (5 - 3 + 1). An empty
        // set means that the template is too large.
        SquareSet anchors = SquareSet::rectangle(low, high - GridPos(shape.graph->wide, shape.graph->height) + 1);
        if (anchors.empty()) continue;
        // Each pass keeps the anchors whose square at `offset` is in the region. For a row from x
        // = 2 to 5 and offsets 0, 1 and 2, the anchors 2 and 3 are left, and the first, 2, is
        // taken.
        for (GridPos offset : shape.squares) anchors = anchors & region.movedBack(offset);
        if (!anchors.empty()) return Fit{shape.graph, anchors.first(), shape.squares.movedBy(anchors.first())};
    }
    return std::nullopt;
}

/// Takes the connected part at `inPos` out of `rest`.
SquareSet GetNearPos(GridPos inPos, SquareSet& rest) {
    const SquareSet part = rest.partAt(inPos);
    rest = rest - part;
    return part;
}

/// Cuts the best fit out of the region, and does the same with each connected part of what is left.
template <class Visit>
void forEachFit(SquareSet region, const Visit& visit) {
    if (region.size() < Matcher::smallestMatch) return;
    const std::optional<Fit> fit = firstFit(region);
    if (!fit) return;
    visit(*fit);
    // `GetNearPos` shrinks `rest` on each round, which ends the loop. If three are cut from a row
    // of six, the other three are tried as a match of their own.
    for (SquareSet rest = region - fit->squares; !rest.empty();) forEachFit(GetNearPos(rest.first(), rest), visit);
}

/// A colour may be tried on a middle square that is still empty; the other squares then tell it.
int colourOf(const Board& board, const MatchingGraphInfo& match) {
    if (const Jewel* middle = board.jewelAt(match.middlePos)) return middle->JewelType;
    for (GridPos square : match.allPos) {
        if (const Jewel* jewel = board.jewelAt(square)) return jewel->JewelType;
        if (square != match.middlePos) logs::warn("验证错误：({}, {})", square.x, square.y);
    }
    return 0;
}

// Depth first, with `region` also serving as the record of visited squares. That is why the square
// is added before its neighbours are tried: otherwise two neighbours would call each other without
// end. The start square is not checked here; the caller has done that.
void spread(const Board& board, int type, GridPos from, List<GridPos>& region) {
    region.add(from);
    for (Direction side : sides) {
        const GridPos next = from + stepOf(side);
        const Ref<JewelObj>& piece = board.JewelGribScript.orEmpty(next);
        if (piece && piece->jewel.JewelType == type && Matcher::canMatch(*piece) && !region.contains(next))
            spread(board, type, next, region);
    }
}

}  // namespace

bool Matcher::canMatch(const JewelObj& piece) {
    using enum PieceKind;
    const auto& jewel = piece.jewel;
    return Colour::canMatch(jewel.JewelType) && !piece.is_Indestroy && !jewel.is_DestroyAnim &&
           !isAnyOf(jewel.Type, JewelIce, Pinggai, ChainBox, ChainBox_B);
}

List<GridPos> Matcher::GetSameTypeJewelPos(const Board& board, int type, GridPos inPos, bool is_New) {
    const Ref<JewelObj>& start = board.JewelGribScript.orEmpty(inPos);
    const bool starts = is_New ? onBoard(inPos) : start && start->jewel.JewelType == type && canMatch(*start);
    List<GridPos> region;
    if (starts) spread(board, type, inPos, region);
    return region;
}

List<MatchingGraphInfo> Matcher::MatchingGraph(const Board& board, List<GridPos> region, GridPos midpos) {
    List<MatchingGraphInfo> matches;
    forEachFit(SquareSet(region), [&](const Fit& fit) {
        // Only the first match of the region can take `midpos`; later ones use the template's own
        // middle, so an anchor of (2,3) and a middle of (1,0) give (3,3).
        const bool prefersMidpos = matches.empty() && fit.squares.contains(midpos);
        MatchingGraphInfo match{.type = fit.graph->type,
                                .power = fit.graph->power,
                                .middlePos = prefersMidpos ? midpos : fit.anchor + fit.graph->middlePos,
                                .allPos = fit.squares.toList()};
        match.jewelType = colourOf(board, match);
        matches.add(std::move(match));
    });
    return matches;
}

SquareSet Matcher::matchedSquares(SquareSet region) {
    SquareSet matched;
    forEachFit(region, [&](const Fit& fit) { matched = matched | fit.squares; });
    return matched;
}

void Matcher::SwapJewelPosition(Board& board, Ref<JewelObj> jewel1, Ref<JewelObj> jewel2) {
    // Both squares are read before the first `put`, which changes the piece's own record. A second
    // call with the same pieces restores the board, and `MoveEvaluation` relies on that.
    const GridPos first = jewel1->square(), second = jewel2->square();
    board.put(jewel1, second);
    board.put(jewel2, first);
}
