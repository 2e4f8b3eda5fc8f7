#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// Gives its sprite renderer the background of the level being played, if it has that one.
class SetBackground : public Component {
public:
    List<Sprite> Background;

    void onStart() override;
};
