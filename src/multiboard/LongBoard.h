#pragma once

#include "board/Grid.h"
#include "engine/base/List.h"
#include "engine/scene/Component.h"

class CellObj;
class JewelObj;

/// Scrolls the window of a long board, a row at a time: the row that comes in is built from the store, and the one that
/// goes out is written back and destroyed.
class LongBoard : public Component {
public:
    /// A scroll is running.
    bool bMoveWholeJewel = false;

    /// Moves the window down by `lineNum` rows, or up when that is negative. Ignored during a scroll. The play
    /// controller is held until the end.
    void moveWholeJewel(float onelineTime, int lineNum);
    /// These start a scroll if one is due, and say whether one is running.
    bool checkMoveOnClear();
    bool checkMoveOnFall();
    /// The next stored piece above the window; absent when the refill is to make an ordinary one.
    Ref<JewelObj> longMapNewJewel(GridPos pos);

    void onUpdate() override;

private:
    /// How the content moves in the window: 1 is up.
    int rise() const { return bMoveWholeJewelDown ? 1 : -1; }
    void GenerateOneLineJewel();
    void UpdateWholeJewelPos(float progress);
    void finishRow();
    void endScroll();

    bool bMoveWholeJewelDown = true;
    /// Seconds for each row, and those spent in the current one.
    float MoveWholeJewelLineTime = 0, curMoveWholeJewelTime = 0;
    /// The rows after the current one.
    int curLeftMoveWholeJewelLine = 0;
    /// The row that is coming in.
    List<Ref<JewelObj>> tempJewel;
    List<Ref<CellObj>> tempGrib;
};
