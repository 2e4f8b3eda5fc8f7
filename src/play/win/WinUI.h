#pragma once

#include "engine/scene/Component.h"

/// The win screen. Showing its object pays, saves and starts the victory sequence.
class WinUI : public Component {
public:
    void Next();
    void Back();
};
