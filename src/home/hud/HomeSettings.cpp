#include "home/hud/HomeSettings.h"

#include "engine/scene/Fields.h"

COMPONENT(HomeSettings) {}

void HomeSettings::onEnable() {}
void HomeSettings::onDisable() {}
void HomeSettings::SettingHide() {}
void HomeSettings::CheckSetGamePanelState() {}
