#pragma once

#include "engine/scene/Component.h"

/// The home scene's side of the settings panel, on the panel itself: the home world stands still for as long as the
/// panel shows, however it was opened or closed.
class HomeSettings : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    bool isOpen() const;
    void SettingHide();

    /// Tuisong: push notifications. Applies the stored switch, and hides it on channels that have none.
    void CheckSetGamePanelState();
    void TuiSongChange();
    /// Kefu: customer service.
    void Kefuweb();
    void WebGame();

private:
    void applyPushSwitch();
};
