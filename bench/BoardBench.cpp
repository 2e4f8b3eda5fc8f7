#include <benchmark/benchmark.h>

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/cells/CellBuilder.h"
#include "board/cells/CellRules.h"
#include "board/level/LevelReader.h"
#include "board/spawn/PieceBuilder.h"
#include "drive/Driver.h"
#include "play/GameController.h"

namespace {

/// All the work of the board build, from the level's texts to a board with a move, without its waits.
void buildBoard(benchmark::State& state) {
    Driver game;
    game.run("level 4");
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        destroyChildren(GribManager::cell->GribParent);
        destroyChildren(JewelSpawner::spawn->JewelParent);
        controller().setEnabled(false);
        game.step();
        state.ResumeTiming();

        LevelReader::MapReader("4");
        CellBuilder::GribCreate(liveBoard());
        CellBuilder::InstantiateMask();
        CellRules::SetInterlockCell(liveBoard());
        PieceBuilder::JewelMapCreate(liveBoard());
    }
}
BENCHMARK(buildBoard)->Name("board_build")->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
