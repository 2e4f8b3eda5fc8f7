#pragma once

#include "engine/scene/Component.h"

class JewelObj;

/// Turns touches into swaps.
class SwapInput : public Component {
public:
    /// The input step of one frame.
    void JewelSelecter();
    /// Hides the marker and forgets the selected piece.
    void clearSelection();
    /// Tries the swap of two neighbours; `obj1` is the one that the player moved.
    void RuleChecker(Ref<JewelObj> obj1, Ref<JewelObj> obj2);
    /// Counts the move's step on the display, stops the hint and sets `isMove`.
    void acceptMove();
    void MoveJewelLight(Ref<JewelObj> jewel);

    /// Leaves only the pieces of the next guided move touchable.
    void checkIsLimit();
    /// Lifts that restriction.
    void LinitOff();
};
