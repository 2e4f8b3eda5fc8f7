#pragma once

#include <string>

#include "engine/base/List.h"

/// The skins that the player chose for the rooms of one scene.
struct SceneConfiguration {
    int Id = 0;
    /// The `RoomSkin::skinsort` that each room shows, in the order of the room table.
    List<int> RoomList;

    /// This scene's part of the server form: "1_1_2E".
    std::string ToSaveString() const;
};

namespace SceneConfigurationUtils {

/// One record for each scene, from the preferences. The scene and room tables must be loaded.
List<SceneConfiguration> SceneConfigurationLoad();
void SceneConfigurationSave(const List<SceneConfiguration>& scenes);

}  // namespace SceneConfigurationUtils
