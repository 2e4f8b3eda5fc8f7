#pragma once

#include "engine/scene/Component.h"

enum class Loss { OutOfSteps = 1, NoMove = 2 };

/// The ways out of a level: win, loss, pause, replay, next level and home.
class LevelFlow : public Component {
public:
    void Win();
    void Lost(Loss type);
    void Resume();
    void Restart();
    void NextLevel();
    /// Back to the map. A level left before its first step gives its energy back.
    void Home();
};
