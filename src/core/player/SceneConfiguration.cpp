/*
 * Keeps the chosen room skins as one integer preference for each room, and builds a scene's part
 * of the server string. Loading walks the scene and room tables, while saving walks the records it
 * is given, after `asSaved` has put back the skin worn before a look. The two meet only in the key
 * format, so both must count scenes and rooms alike.
 */
#include "core/player/SceneConfiguration.h"

#include "core/player/SaveKeys.h"
#include "core/tables/GameTables.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"

namespace {

// Scenes count from 1 and rooms from 0: the second room of scene 1 is "Scene1_1".
std::string skinKey(int sceneId, int roomIndex) {
    return fmt::format("Scene{}_{}", sceneId, roomIndex);
}

}  // namespace

std::string SceneConfiguration::ToSaveString() const {
    return join(RoomList, "_") + "E";
}

List<SceneConfiguration> SceneConfigurationUtils::SceneConfigurationLoad() {
    List<SceneConfiguration> scenes;
    for (int id = 1; id <= GameTables::MyScenecig.size(); ++id) {
        List<int> skins;
        // The number of skins gathered so far is the room's index, so reordering a scene's rows in
        // the table would attach stored skins to other rooms.
        for (const RoomConfig& room : GameTables::MyRoomData)
            if (room.Sceneid == id) skins.add(prefs::getInt(skinKey(id, skins.size()), RoomSkin::baseSort));
        scenes.add({.Id = id, .RoomList = skins});
    }
    return scenes;
}

List<SceneConfiguration> SceneConfigurationUtils::asSaved(const List<SceneConfiguration>& scenes) {
    List<SceneConfiguration> saved = scenes;
    // `room` counts from 1, so a look at room 3 restores item 2.
    if (roomOnLook && !saved.empty() && saved.first().RoomList.hasIndex(roomOnLook->room - 1))
        saved.first().RoomList[roomOnLook->room - 1] = roomOnLook->worn;
    return saved;
}

void SceneConfigurationUtils::SceneConfigurationSave(const List<SceneConfiguration>& given) {
    const List<SceneConfiguration> scenes = asSaved(given);
    // The key comes from the position, not from `Id`, so records must stay in the order that
    // loading gives them.
    for (int scene = 0; scene < scenes.size(); ++scene)
        for (int room = 0; room < scenes[scene].RoomList.size(); ++room)
            prefs::setInt(skinKey(scene + 1, room), scenes[scene].RoomList[room]);
    prefs::setString(SaveKeys::SCENECONFIGURATION_DATA, "");
}

namespace {

const statics::Reset resetSceneConfiguration(statics::Order::Features,
                                             statics::restore(SceneConfigurationUtils::roomOnLook));

}  // namespace
