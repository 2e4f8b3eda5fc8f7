#pragma once

#include <string>

#include "board/Grid.h"
#include "board/Kinds.h"
#include "board/LevelCodes.h"
#include "engine/base/List.h"

/// The state of one piece.
struct Jewel {
    PieceKind Type = PieceKind::None;
    /// The colour. A cover over an obstacle holds that obstacle's kind here, a bottle cap its steps.
    int JewelType = 0;
    int JewelLife = 1;
    GridPos JewelPosition;
    Power JewelPower = Power::None;
    /// The lives of an obstacle under a cover.
    int JewelShowLife = 0;
    bool is_random = false;       ///< Takes a new colour after every move.
    bool is_DestroyAnim = false;  ///< Claimed by a clear; matches and other clears pass it by.
    bool is_New = false;          ///< Entered in this refill and has not landed.
    bool is_Stable = true;        ///< At rest.
    bool is_destroy = false;      ///< Its final break has been counted.
    bool has_destroy = false;     ///< Has taken its one hit of this pass.
    bool is_NewInit = false;      ///< A special made in this pass; it ignores hits.

    /// A coloured piece with no power and no cover.
    bool isPlain() const { return isJewel(Type) && JewelPower == Power::None; }
};

/// The state of one cell.
struct Cell {
    CellKind Type = CellKind::Normal;
    /// The layers of soap water or jam that are left.
    int CellType = 0;
    GridPos CellPosition;
    int CellEffect = CellEffects::None;
    int flip_count = 5;
    /// Jam spread here during this pass, and cannot be peeled yet.
    bool is_NewJam = false;

    /// Each is `Direction::None` on a cell of another kind.
    Direction wallSide() const;
    Direction beltDirection() const;
    Direction trackDirection() const;
};

/// One cell entry of a level file.
struct TxtCellObj {
    int Type = CellCodes::Hole;
    /// In a plate, 1 + the distance from its anchor.
    int ChildType = 0;
    /// In a plate, the code of the soap water beneath.
    int AdditionalState = 0;
};

/// One piece entry of a level file.
struct TxtJewelObj {
    int Type = PieceCode::None;
    /// In a multi-cell obstacle, 1 + the distance from its anchor.
    int ChildType = 0;
    /// A basket's chicks, or a direction key's state.
    int AdditionalState = 0;
    /// Every part of a magic box's entry, the code first.
    List<std::string> info;
};

/// `kind` is described at `GoalKind`.
struct Goal {
    int kind = 0;
    int count = 0;

    bool operator==(const Goal&) const = default;
};
