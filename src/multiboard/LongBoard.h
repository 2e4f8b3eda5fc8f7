#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

class JewelObj;

/// Scrolls the window of a long board.
class LongBoard : public Component {
public:
    /// Moves the window down by `lineNum` rows, or up when that is negative.
    void moveWholeJewel(float onelineTime, int lineNum);
    /// These start a scroll if one is due, and say whether one is running.
    bool checkMoveOnClear();
    bool checkMoveOnFall();
    /// The next stored piece above the window; absent when the refill is to make an ordinary one.
    Ref<JewelObj> longMapNewJewel(GridPos pos);
};
