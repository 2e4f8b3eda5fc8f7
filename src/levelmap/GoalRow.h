#pragma once

#include "board/Kinds.h"
#include "board/Records.h"
#include "engine/scene/Component.h"

struct Board;

/// A level's goals as pictures with counts, away from the board. Its template is "levelmap/Goals".
class GoalRow : public Component {
public:
    /// `board` holds the goals, as its level file starts it.
    void show(GameMode mode, const List<Goal>& goals, const Board& board);
};
