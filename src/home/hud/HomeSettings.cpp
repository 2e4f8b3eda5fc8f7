/*
 * Links the settings panel to the home scene and to the host's push notifications. Enabling the
 * panel stops the home and disabling it starts the home again, through the component's own
 * callbacks. The push switch lives in the preferences, and `applyPushSwitch` passes it to the host
 * and redraws the button from it.
 */
#include "home/hud/HomeSettings.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/settings/SetGame.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "home/CameraMovement.h"
#include "net/protocal/Protocal.h"
#include "platform/host/EventObj.h"
#include "platform/host/OpenUrl.h"

COMPONENT(HomeSettings) {
    HANDLER(TuiSongChange);
    HANDLER(Kefuweb);
    HANDLER(WebGame);
}

namespace {

constexpr const char* pushKey = "TuiSong";
constexpr const char* pushSwitch = "SetMusicSound/Inform_Button";
constexpr const char* pushLabel = "SetMusicSound/Image (2)";

bool pushIsOn() {
    // A player who has never touched the switch has no stored value and counts as on.
    return prefs::getInt(pushKey, 1) != 0;
}

void letHomeRun(bool run) {
    // Without a home camera there is no home to stop or start, so `home()` is not called.
    if (!CameraMovement::mcamera) return;
    DataLoader::enableclick = run;
    home().setEnabled(run);
}

}  // namespace

void HomeSettings::onEnable() {
    letHomeRun(false);
}

void HomeSettings::onDisable() {
    letHomeRun(true);
}

void HomeSettings::SettingHide() {
    get<SetGame>()->CloseAnim();
}

void HomeSettings::CheckSetGamePanelState() {
    if (!DataLoader::MyVelloqPayChannelInfo.Channel.contains(Protocal::ChannelType))
        for (const char* part : {pushSwitch, pushLabel}) at(part)->setActive(false);
    // Runs even where the switch has just been hidden, so the host still receives the stored
    // choice.
    applyPushSwitch();
}

void HomeSettings::TuiSongChange() {
    // Stored before it is applied, because `applyPushSwitch` reads the preference again.
    prefs::setInt(pushKey, pushIsOn() ? 0 : 1);
    applyPushSwitch();
}

void HomeSettings::applyPushSwitch() {
    if (pushIsOn())
        EventObj::OpenTuiSong();
    else
        EventObj::CloseTuiSong();
    at<Image>(pushSwitch)->sprite = Sprite::load(pushIsOn() ? "ShouCai/Btn_heart" : "ShouCai/Btn_heartClose");
}

void HomeSettings::Kefuweb() {
    OpenUrl::KefuWeb();
}

void HomeSettings::WebGame() {
    OpenUrl::WebGame(OpenUrl::inBrowser);
}

bool HomeSettings::isOpen() const {
    return panels::isOpen(Ref(&object()));
}
