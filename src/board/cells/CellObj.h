#pragma once

#include "board/Records.h"
#include "engine/scene/Component.h"

/// One cell of a board, with its layers and walls.
class CellObj : public Component {
public:
    Cell cell;
    /// The level entry that it was made from.
    int CellCode = CellCodes::Plain;
    int ChildType = 0;
    int AdditionalState = 0;

    /// Maozi: hat. The piece code that it shows and makes next, or -1.
    int MaoziType = -1;
    /// The hat needs a new draw.
    bool MaoziChange = true;
    /// The hat has made a special piece in this move, and makes plain ones until the next.
    bool MaoziPower = false;

    /// Shows `GribManager::CellSprite[type]` as the base.
    void SetSprite(int type);
    void SetCellUpSprite(int type);
    void SetCellJamSprite();
    /// The cell's own sprite, which lies over the background square.
    void showBase(bool shown);
    /// The marker where drop targets leave the board.
    void showDropDestination(bool shown);
    void setTouchable(bool touchable);

    /// Removes one layer of soap water.
    void SetSprite();
    /// Removes one layer of jam.
    void SetJamSprite();
    /// These remove every layer after `fTime` seconds.
    void SoapAllCash(float fTime);
    void JamAllCash(float fTime);
    /// Counts a cell for the goal of kind `celltype`.
    void TargetCellCheck(const Cell& counted, int celltype);
    void RemoveEffect();
    /// Flashes the wall that refused a swap.
    void LinkHideAndShowAnim(Direction side);
};
