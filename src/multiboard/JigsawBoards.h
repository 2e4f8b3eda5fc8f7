#pragma once

#include "board/Grid.h"
#include "engine/scene/Component.h"

/// A 3x3 set of boards, between which the direction keys move.
class JigsawBoards : public Component {
public:
    void StartMapMove(Direction type);
    /// One frame of the slide.
    void JiemiMapMove(Direction type);
};
