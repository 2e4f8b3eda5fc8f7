#pragma once

#include <memory>

#include "board/Records.h"
#include "engine/scene/Ref.h"

class BasketObj;
class CellObj;
class FangxiangObj;
class JewelObj;
class PanziObj;
class ShaopingObj;

/// Maozi: the magic hat over one square.
struct Hat {
    struct Option {
        int code = 0;
        /// Both its weight in the hat's draw and the percent chance that the refill then makes it.
        int weight = 0;
    };

    static constexpr int plainOnly = 4;

    /// 1 to 3 is a hat, `plainOnly` an unseen source of plain pieces, 0 nothing.
    int marker = 0;
    List<Option> options;

    bool isSource() const { return marker != 0; }
    bool hasOptions() const { return isSource() && marker != plainOnly; }
    /// Those of the first two options, and of the last from the third on.
    std::array<int, 3> drawWeights() const;
};

/// One 9x9 board: what its files say, and what is built on it. Builders and searches take the board they work on.
struct Board {
    Grid<TxtCellObj> CellMap;
    Grid<TxtJewelObj> JewelMap;
    Grid<Hat> maoziinfo;
    /// The pattern of a `GameMode::Map` board.
    Grid<int> GameMap;

    /// Absent at a hole.
    Grid<Ref<CellObj>> GribCellObj;
    Grid<Ref<JewelObj>> JewelGribScript;
    List<Ref<PanziObj>> PanziList;          ///< Plates.
    List<Ref<ShaopingObj>> ShaopingList;    ///< Flasks.
    List<Ref<BasketObj>> BasketList;        ///< Baskets.
    List<Ref<FangxiangObj>> FangxiangList;  ///< Direction keys.

    /// The weights of colours 0 to 7, soda and pot.
    std::array<int, 10> jewelinfo{};
    /// What a draw can give (colours, and the kinds of soda and pot), and the weight of each.
    List<int> JewelTypeList;
    List<int> JewelTypeProportion;

    int is_spawn = 0;              ///< Above 0, new pieces enter.
    bool Is_Fall = false;          ///< Drop targets are a goal.
    bool is_Maozi = false;         ///< New pieces come from hats.
    bool is_SoapBubbleIn = false;  ///< Random pieces of a goal's colour come as soap bubbles.

    /// Where builders put square (0, 0). The slide that brings the board home sets it to zero.
    Vec2 offset;

    Vec3 placeOf(GridPos pos, float depth = 0) const { return {Vec2(pos) + offset, depth}; }
    /// Null off the board and where there is none. Do not keep the pointer.
    Jewel* jewelAt(GridPos pos) const;
    Cell* cellAt(GridPos pos) const;
    bool cellIs(GridPos pos, CellKind kind) const;
    /// There is a cell, and it is no air wall.
    bool canHoldPiece(GridPos pos) const;
    /// For two neighbouring squares.
    bool wallBetween(GridPos a, GridPos b) const;
    /// Every piece, in the order of `allSquares`.
    List<Ref<JewelObj>> pieces() const;
    /// Enters the piece at `pos` and records that in the piece. Nothing moves on screen.
    void put(Ref<JewelObj> piece, GridPos pos);
};

/// A board with its own goal and guided moves, as one level file gives it. A level's first board is one too.
struct ChildMap : Board {
    GameMode Type = GameMode::None;
    List<Goal> info;
    /// The picture of a `GameMode::Map` board, from 1.
    int whichMap = 0;
    int is_limit = 0;
    int limitStep = 0;
    /// Two squares for each guided move.
    List<GridPos> LimitList;
    int is_limitLine = 0;
    List<std::string> limitLineInfo;
};

/// The board being played. Do not keep the reference over a delay: a level of several boards changes it.
ChildMap& liveBoard();
std::shared_ptr<ChildMap> liveBoardRecord();
void setLiveBoard(std::shared_ptr<ChildMap> board);
