#include "board/JewelSpawner.h"

#include "board/spawn/MaterialsPool.h"
#include "engine/scene/Fields.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

/// They follow the seven colours and the seven balloons.
constexpr const char* obstacleIcons[] = {
    "Jewels1/_0009_balls", "Jewels1/333",     "Jewels1/_0010_honey", "Jewels1/Layer 953",   "Jewels/egg",
    "Jewels/Boll",         "Jewels/Gold",     "Jewels/Soda",         "Jewels/Guo",          "Jewels/honey1",
    "Jewels1/pizza",       "Jewels/baomihua", "Cells/Jam",           "Jewels/A_To_B_Satrt", "Jewels/Gold_B",
};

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

List<Sprite> JewelSpawner::JewelSprite() {
    List<Sprite> sprites;
    for (int colour = 0; colour < Colour::ordinaryCount; ++colour)
        sprites.add(Sprite::load(fmt::format("Jewels/{}", colour * MaterialsPool::variantsPerColour)));
    for (int colour = 0; colour < Colour::ordinaryCount; ++colour)
        sprites.add(Sprite::load(fmt::format("Jewels/qiqiu{}", colour)));
    for (const char* path : obstacleIcons) sprites.add(Sprite::load(path));
    return sprites;
}

void JewelSpawner::onCreate() {
    for (int colour = 0; colour < Colour::ordinaryCount; ++colour)
        NoShadowJewel.add(Sprite::load(fmt::format("Jewels1/{}", colour)));

    _materialsPool = std::make_shared<MaterialsPool>();
    _materialsPool->MaterialsInstantiate();
    spawn = this;
}

void JewelSpawner::EnableAllJewel() {
    enableJewels(liveBoard());
    for (const auto& board : controller().ChildMapList)
        if (board && board != liveBoardRecord()) enableJewels(*board);
}

const MaterialsPool& pieceMaterials() {
    return *JewelSpawner::spawn->_materialsPool;
}
