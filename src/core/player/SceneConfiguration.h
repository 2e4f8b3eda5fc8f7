#pragma once

#include <optional>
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

/// A room of the first scene that shows a skin only for a look: every save writes the skin it wore before.
struct RoomOnLook {
    int room = 0;
    int worn = 0;
};
inline std::optional<RoomOnLook> roomOnLook;
/// The scenes as saves write them, without the look.
List<SceneConfiguration> asSaved(const List<SceneConfiguration>& scenes);

/// One record for each scene, from the preferences. The scene and room tables must be loaded.
List<SceneConfiguration> SceneConfigurationLoad();
void SceneConfigurationSave(const List<SceneConfiguration>& scenes);

}  // namespace SceneConfigurationUtils
