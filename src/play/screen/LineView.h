#pragma once

#include "engine/scene/Component.h"

/// Stops play to let the player study the board, under the pattern that the level asks for.
class LineView : public Component {
public:
    /// The two buttons that lead back to play.
    Ref<Object> NormalMode_btn_l, NormalMode_btn_r;

    void UseLineMode();
    void UseNormalMode();

private:
    void setStudying(bool studying);
};
