#pragma once

#include "engine/scene/Component.h"

/// Boards that are played one after another.
class SequentialBoards : public Component {
public:
    /// Asks for the slide past all boards that opens the level.
    void IsNeedToMove();
    /// One frame of that slide.
    void FirstMapMove();
    /// One frame of the slide from a won board to the next.
    void PassMapMove();
};
