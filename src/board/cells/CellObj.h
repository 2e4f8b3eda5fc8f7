#pragma once

#include "board/Records.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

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

    /// The picture of the `CellEffect`, and the soap water or jam.
    Ref<SpriteRenderer> overlay, Cell_Up;
    /// The walls.
    Ref<Object> u_link, d_link, l_link, r_link;

    /// Shows what its record says.
    void dress();
    /// Shows `GribManager::CellSprite[type]` as the base.
    void SetSprite(int type);
    void SetCellUpSprite(int type);
    void SetCellJamSprite();
    /// What lies over a cell of that record: its soap water or jam, as many layers deep, or its lawn. None for another.
    static Sprite layerLook(const Cell& cell);
    /// Turns the cell over. Halfway, the clip calls `SetSpriteEvent`, which shows the base of one layer less.
    void runAnim();
    void SetSpriteEvent();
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
    /// Lifts the lock or link from the cell, and tests the piece on it for a match. Only
    /// `Neighbours::CellRemoveEffect` asks for it, which nothing calls: no level gives a cell an effect.
    void RemoveEffect();
    /// Flashes the wall that refused a swap.
    void LinkHideAndShowAnim(Direction side);

private:
    Ref<Object> wall(Direction side) const;
    Routine flashWall(Ref<Object> wall);
    void setChilEffectSprite();
    bool hasLayers(bool ofJam) const { return cell.CellType > 0 && (cell.Type == CellKind::Jam) == ofJam; }
    void playLayerBreak();
    void removeLayer();
    void removeAllLayers(bool ofJam, float delay);
    void uncover();
    void CheckPanzi();
};
