#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// The buttons along the bottom of the home HUD, some of which fold away, and the level button beside them.
class BottomBar : public Component {
public:
    /// For the rest of the run.
    static inline bool isFolded = false;

    /// The level button's picture.
    Ref<Image> MapPic;
    /// The count of open tasks, in its badge.
    Ref<Text> openTasks;

    void onUpdate() override;

    /// Hides the buttons of features that the player has not reached.
    void LockBtn();
    void ShowBottomIconState();
    void toggleFold();
    /// Colours the level button by how hard the next level is.
    void ChangeMapPicColor();

private:
    /// What folding has hidden.
    List<Ref<Object>> bottomIconList;
    int shownTasks_ = -1;
};
