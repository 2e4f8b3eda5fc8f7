#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "levelmap/MapInfo.h"

struct Plat;

/// The launcher: writes what the play scene needs to know, and moves between the map and a level.
namespace ButtonActionController {

/// The colours of a price that the player can and cannot pay.
inline const Color yellow = Color::hex(0xfff27a), red = Color::hex(0xffb0a4);

/// What the platform's services have logged.
inline std::string ShowLog;

/// Enters a level through the loading scene. It spends nothing, and passes on only the boosters that are still owned.
void ArcadeScene(std::shared_ptr<Plat> player, const MapInfo& info);
/// The same from the play scene, with no loading scene.
void ArcadeSceneReload(std::shared_ptr<Plat> player, const MapInfo& info);
void ClassicScene(int level);

/// The `type` of `SelectMap`.
constexpr int atOnce = 1, throughLoading = 2;
void SelectMap(int type);
// No control of the shipped scenes is bound to these three, so nothing calls them. The launcher keeps no music
// and sound switches of its own: the settings' switches (SoundMusicButtonControll) flip them.
void HomeScene();
void SignIn();
/// For developers: opens the first 52 levels.
void UnLockMap();

void AddShowLog(const std::string& newLog);

}  // namespace ButtonActionController
