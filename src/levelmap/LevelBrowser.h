#pragma once

#include "engine/scene/Component.h"

/// Opens and closes the two views of all levels, the ring and the overview. They give way to guides and to the story.
class LevelBrowser : public Component {
public:
    Ref<Object> ringView;
    /// Their two buttons on the HUD.
    Ref<Object> browserButtons;

    void onUpdate() override;

    void openRing();
    void openOverview();
    void close();
    bool isOpen() const;
};
