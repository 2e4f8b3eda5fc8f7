#pragma once

#include "engine/scene/Component.h"

/// Boards that are played one after another. They lie in a row, in their order from the left.
class SequentialBoards : public Component {
public:
    /// Asks for the slide past all boards that opens the level.
    void IsNeedToMove();
    /// One frame of that slide.
    void FirstMapMove();
    /// One frame of the slide from a won board to the next.
    void PassMapMove();

    /// These switch the colliders of the live board's pieces, and of the cells under them; obstacles keep theirs when
    /// hiding. The play state already shuts the input while boards slide, so nothing calls them.
    void HideJewelPhysics();
    void ShowJewelPhysics();

private:
    /// Makes the next board the live one.
    void MapChange();

    /// The steps made in the slide under way.
    int steps_ = 0;
};
