#pragma once

#include "board/Board.h"
#include "board/LongMap.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// Grib: grid. The cell layer of the play scene, and the routine that builds a level. The grids are in `Board`.
class GribManager : public Component {
public:
    static inline Ref<GribManager> cell;

    /// Parents of the cells and the position markers. In both, square (x, y) lies at (x, y).
    Ref<Object> GribParent, PosParent;
    /// While it is active, falling pieces are cut off at the holes and at the top of the board.
    Ref<Object> MaskParent;
    List<Sprite> CellSprite;
    /// What `CellSprite` holds, for scenes without a board.
    static List<Sprite> loadCellSprites();

    bool isLongMap = false;
    LongMap longMap;

    /// Reads and builds the level, then starts play. A level that cannot be built logs an error and leaves the scene.
    Routine GribMapCreate(std::string MapName);

    void onCreate() override;

private:
    Routine build(std::string mapName);
    void PosCreate();
};
