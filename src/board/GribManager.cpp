/*
 * Builds the cell layer of a level as one routine spread over several frames. `GribMapCreate`
 * switches the controller off and runs `build`, which places the position markers, reads the
 * level, makes cells and mask, and adds the pieces last. It then either starts play or shows a
 * failure tip and goes home. `populate` reads the static `cell`, so `onCreate` must have run
 * before a level is built.
 */
#include "board/GribManager.h"

#include "board/cells/CellBuilder.h"
#include "board/cells/CellRules.h"
#include "board/cells/Hats.h"
#include "board/cells/Paths.h"
#include "board/level/LevelReader.h"
#include "board/spawn/PieceBuilder.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "match/Supporter.h"
#include "multiboard/BoardSlide.h"
#include "multiboard/SequentialBoards.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"

namespace {

constexpr float secondsBeforePieces = 1;
constexpr float failureTipSeconds = 1.5f;

// The position in this array becomes the index in `CellSprite`, so repeated paths must keep their
// places.
constexpr const char* cellSprites[] = {
    "Cells/cell_gray", "Cells/IceCell2", "Cells/IceCell3", "Cells/IceCell3", "Cells/IceCell3",
    "Cells/IceCell3",  "Cells/pulu",     "Cells/3x3",      "Jewels1/tuzi",   "Cells/gw3x3",
    "Jewels1/gw",      "Cells/pd3x3",    "Jewels1/pd",
};

void populate(Board& board) {
    GameController& game = controller();
    CellRules::SetInterlockCell(board);
    PieceBuilder::JewelMapCreate(board);
    PieceBuilder::CheckLineIns(board);
    if (game.ChildMapCount > 0) game.sequence().IsNeedToMove();
    if (GribManager::cell->isLongMap) game.startLongMapMove = true;
    if (board.is_Maozi) Hats::SetMaoziCell(board);
    Paths::InstantiateA_To_B();
    if (game.ChildMapCount > 0) BoardSlide::hideWaitingBoards();
}

}  // namespace

COMPONENT(GribManager) {
    FIELD(GribParent);
    FIELD(PosParent);
    FIELD(MaskParent);
}

void GribManager::onCreate() {
    cell = this;
    CellSprite = loadCellSprites();
}

List<Sprite> GribManager::loadCellSprites() {
    List<Sprite> sprites;
    for (const char* path : cellSprites) sprites.add(Sprite::load(path));
    return sprites;
}

Routine GribManager::GribMapCreate(std::string MapName) {
    controller().setEnabled(false);
    // C++ does not allow `co_await` inside a catch block, so the outcome leaves it in this flag
    // and the timed failure tip runs below.
    bool built = false;
    try {
        co_await build(MapName);
        built = true;
    } catch (const Error& error) {
        logs::error("level \"{}\" cannot be built: {}", MapName, error.what());
    }

    if (built) {
        controller().AfterInsMap();
        controller().setEnabled(true);
        Supporter::sp->setEnabled(true);
    } else {
        instantiate(loadTemplate("play/BuildFailed"));
        co_await waitSeconds(failureTipSeconds);
        Timer::timer->flow().Home();
    }
}

Routine GribManager::build(std::string mapName) {
    PosCreate();
    LevelReader::MapReader(mapName);
    co_await endOfFrame();
    CellBuilder::GribCreate(liveBoard());
    co_await endOfFrame();
    CellBuilder::InstantiateMask();
    co_await endOfFrame();
    co_await waitSeconds(secondsBeforePieces);
    populate(liveBoard());
    co_await endOfFrame();
}

void GribManager::PosCreate() {
    // `posList` keeps only the latest marker of a square, so markers of an earlier build would
    // stay in the scene with nothing pointing to them.
    destroyChildren(PosParent);
    for (GridPos pos : allSquares) {
        const Ref<Object> marker = Object::create("Mark", PosParent);
        marker->setLocalPosition(Vec2(pos));
        controller().posList(pos) = marker;
    }
}
