#pragma once

#include "board/Board.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "play/SceneFeature.h"

class LongBoard;
class PieceCreators;
struct MaterialsPool;

/// The piece layer of the play scene. The grids are in `Board`, the builders in board/spawn.
class JewelSpawner : public Component {
public:
    static inline Ref<JewelSpawner> spawn;

    /// The parent of all pieces; square (x, y) lies at (x, y).
    Ref<Object> JewelParent;
    /// By colour, for the flights to the goal panel.
    List<Sprite> NoShadowJewel;
    /// The pictures of `GameMode::Map` levels.
    List<Sprite> MapSprite;
    std::shared_ptr<MaterialsPool> _materialsPool;
    /// True until the first start board is complete.
    bool isNew = true;

    HANDS_OUT(PieceCreators, creators);  // board/spawn/PieceCreators.h
    HANDS_OUT(LongBoard, longBoard);     // multiboard/LongBoard.h

    /// Plays "Enable" on the coloured pieces of every board.
    void EnableAllJewel();

    void onCreate() override;
};
