#pragma once

#include "engine/scene/Component.h"

class Text;

/// The menu behind the settings button, and the quit panel that it leads to. Play goes on under the menu.
class PauseMenu : public Component {
public:
    Ref<Object> SettingBtn;
    /// The menu with its backdrop, and the part of it that unfolds.
    Ref<Object> PauseUI, PauseBack;
    /// On the quit panel: what leaving costs, in figures and in words.
    Ref<Text> quitCost, quitWarning;

    /// The settings button.
    void SettingShow();
    void Pause();
    /// Folds the menu away.
    void OnBackClick();
    /// The menu's leave button: opens the quit panel.
    void PauseClick();
    /// At once, as another panel takes its place or the level ends.
    void hide();

private:
    void setButtonsEnabled(bool enabled);
    void showCostOfLeaving();
};
