#pragma once

#include "engine/scene/Component.h"

// No rule reads these: they are for effect templates to use.

struct Line {
    int lineType = 0;
};

struct LineEnergyObj {
    int Count = 0;
    List<int> AddType, subType;
};

/// Lets a line effect's own clip remove it.
class LineObj : public Component {
public:
    Line line;

    void Removeitem() { destroy(object()); }
};
