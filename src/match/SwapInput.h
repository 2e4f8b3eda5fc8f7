#pragma once

#include "engine/scene/Component.h"

class JewelObj;

/// Turns touches into swaps.
class SwapInput : public Component {
public:
    /// The input step of one frame.
    void JewelSelecter();
    /// Whether a swap would have been taken in this frame and the one before: some obstacles act a frame late.
    bool isWaitingForPlayer() const;
    /// Hides the marker and forgets the selected piece.
    void clearSelection();
    /// Tries the swap of two neighbours; `obj1` is the one that the player moved.
    void RuleChecker(Ref<JewelObj> obj1, Ref<JewelObj> obj2);
    /// Shows the move's step as spent, switches the hint off and sets `isMove`.
    void acceptMove();
    void MoveJewelLight(Ref<JewelObj> jewel);

    /// Leaves only the pieces of the next guided move touchable.
    void checkIsLimit();
    /// Lifts that restriction.
    void LinitOff();

private:
    void press();
    void dragOn();
    void select(Ref<JewelObj> piece);
    void refuse(Ref<JewelObj> obj1, Ref<JewelObj> obj2);
    void startPair(Ref<JewelObj> obj1, Ref<JewelObj> obj2);

    /// The selected piece.
    Ref<JewelObj> Pointer;
    /// From a press until its release, or its swap.
    bool ishold = false;
    /// The latest unbroken run of frames in which input was open.
    long openSince_ = 0, openUntil_ = -1;
};
