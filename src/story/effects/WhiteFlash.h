#pragma once

#include "engine/scene/Component.h"

/// The veil of light behind which a room changes. It fades in and out, and takes all taps meanwhile.
class WhiteFlash : public Component {
public:
    void show();
    void hide() { wanted_ = false; }

    void onUpdate() override;

private:
    bool wanted_ = false;
};
