#pragma once

#include <string>

/// What the first-run reset stores, and the development server.
namespace DataController {

/// The museum's twelve characters, ten fields each, of whom the first five are unlocked.
extern const std::string Characterdatadefaut;

// The reset stores these too, but nothing reads them back.
inline constexpr int ID = -1;
inline constexpr const char* UserName = "";
inline constexpr const char* Passwork = "";
inline constexpr const char* Playerdatadefaut = "";
inline constexpr const char* Mapdatadefaut = "";
inline constexpr const char* Furnituredatadefaut = "";
inline constexpr const char* SceneConfigurationTable = "";

/// Asks the development server about a player; the reply goes to `playerdata`, a failure to `info`.
/// The server is the setting `developmentHost`; while that is empty nothing is sent.
void IGetData(int userid);
extern std::string playerdata;
extern std::string info;

}  // namespace DataController
