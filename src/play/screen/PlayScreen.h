#pragma once

#include "engine/scene/Component.h"

class ButtonAnim;

/// Once the board stands: counts down the pause between taps on the play screen, and keeps its buttons breathing.
class PlayScene : public Component {
public:
    static inline Ref<PlayScene> _play;

    bool Is_ini = false;
    /// The head-up buttons that breathe while they show.
    List<Ref<ButtonAnim>> ButtonList;

    void Initialization() { Is_ini = true; }

    void onCreate() override { _play = this; }
    void onUpdate() override;
};

/// On a screen taller than 9:16, moves the head-up display in from the edges, clear of a notch.
class PlayScreenCorrection : public Component {
public:
    /// Moves down by `Proportion` of the extra height.
    Ref<Object> Change;
    float Proportion = 0;
    /// Taigao: lifted. These move up twice as far.
    List<Ref<Object>> Taigao;

    void onStart() override;
};
