/*
 * Loads the sprites and materials that pieces share, and starts the enable animation on all
 * boards. `pieceMaterials` reads through the static `spawn`, so `onCreate` must have run first.
 */
#include "board/JewelSpawner.h"

#include "board/spawn/MaterialsPool.h"
#include "engine/scene/Fields.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

void enableJewels(const Board& board) {
    for (const Ref<JewelObj>& piece : board.pieces())
        if (piece->is(PieceKind::Jewel) && piece != controller().JewelStar) piece->JewelEnable();
}

}  // namespace

COMPONENT(JewelSpawner) {
    FIELD(JewelParent);
    FIELD(MapSprite);
    HANDLER(EnableAllJewel);
}

void JewelSpawner::onCreate() {
    // Added in colour order, so the index 0 to 6 is the colour.
    for (int colour = 0; colour < Colour::ordinaryCount; ++colour)
        NoShadowJewel.add(Sprite::load(fmt::format("Jewels1/{}", colour)));

    _materialsPool = std::make_shared<MaterialsPool>();
    _materialsPool->MaterialsInstantiate();
    spawn = this;
}

void JewelSpawner::EnableAllJewel() {
    enableJewels(liveBoard());
    // The live board's record can be in this list too; skipping it keeps its pieces from being
    // started twice.
    for (const auto& board : controller().ChildMapList)
        if (board && board != liveBoardRecord()) enableJewels(*board);
}

const MaterialsPool& pieceMaterials() {
    return *JewelSpawner::spawn->_materialsPool;
}
