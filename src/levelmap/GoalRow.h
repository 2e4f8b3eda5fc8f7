#pragma once

#include "engine/base/List.h"
#include "engine/scene/Component.h"

struct LevelGoal;

/// A level's goals as pictures with counts, away from the board. Its template is "levelmap/Goals"; when more goals
/// than fit at full size are shown, the row shrinks to its width.
class GoalRow : public Component {
public:
    void show(const List<LevelGoal>& goals);
};
