#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A box that conjures pieces when it is hit.
class MagicBoxObj : public Component {
public:
    /// 1 in state a, 2 in state b.
    int status = 1;

    /// Takes its settings from the parts of its level entry, and makes its visual.
    void InstantiateMagicBoxEffect(const List<std::string>& info);
};
