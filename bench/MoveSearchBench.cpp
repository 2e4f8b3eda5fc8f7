#include <benchmark/benchmark.h>

#include "board/cells/CellObj.h"
#include "engine/input/Collider.h"
#include "match/MoveSearch.h"
#include "pieces/JewelObj.h"

namespace {

/// Pairs of one colour, laid so that there are many moves but none that matches four and ends the search early.
int colourAt(GridPos square) {
    return (square.x / 2 + square.y) % 5;
}

void searchFullBoard(benchmark::State& state) {
    const Ref<Object> stage = Object::create("Board");
    Board board;
    for (GridPos square : allSquares) {
        const Ref<Object> object = Object::create("Jewel", stage);
        object->add<BoxCollider>();
        const Ref<JewelObj> piece = object->add<JewelObj>();
        piece->jewel = {.Type = PieceKind::Jewel, .JewelType = colourAt(square)};
        board.put(piece, square);
        board.GribCellObj(square) = object->add<CellObj>();
    }
    const auto hint = MoveSearch(board).hint();
    if (!hint || hint->_destroyList.size() > 2) state.SkipWithError("the board does not need the whole search");

    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(MoveSearch(board).hint());
    destroyNow(stage);
}
BENCHMARK(searchFullBoard)->Name("move_search")->Unit(benchmark::kMicrosecond);

}  // namespace
