/*
 * Puts a skin on a room and rebuilds the furniture to match. The worn skins are a list in the
 * scene data, indexed by room - 1, that holds each skin's `skinsort` and not its id. `switchRoom`
 * checks room, ownership and change first, then writes the list, saves it and redraws under a
 * white cover. The `Form` decides which steps apply: a preview needs no ownership, shows no cover
 * and is not saved.
 */
#include "social/themerooms/RoomSkinSwitch.h"

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/ui/Image.h"
#include "home/CameraMovement.h"
#include "story/GestureScrollRect.h"
#include "story/effects/TaskEffects.h"
#include "story/effects/WhiteFlash.h"
#include "story/house/HouseFurniture.h"

namespace RoomSkinSwitch {
namespace {

constexpr float coverSeconds = 2;

std::string effectName(int skinId) {
    return "FurnituresBuff_" + toText(skinId);
}

/// A skin above the base one adds its effect; the base one clears the effects of all the room's skins. Another
/// skin's effect stays until the scene reloads.
void dressEffects(const RoomSkin& skin) {
    const Ref<Object> effects = home().Scrollview->at("RoomEffect");
    if (skin.skinsort > RoomSkin::baseSort) {
        // Putting on a skin whose effect is still there does not add a second copy.
        if (effects->find(effectName(skin.id))) return;
        logs::info("FurnituresBuff");
        if (const Ref<Object> effect = findTemplate("EffectPref/ZhuTiWuEffect/" + effectName(skin.id)))
            instantiate(effect, effects)->name = effectName(skin.id);
        return;
    }
    for (const RoomSkin& other : DataLoader::MyRoomSkinInfo)
        if (other.roonid == skin.roonid) destroyNow(effects->find(effectName(other.id)));
}

void save() {
    SceneConfigurationUtils::SceneConfigurationSave(DataLoader::MySceneData);
    PlayerUtils::playerSave(DataLoader::player);
    // The online copy is sent only with a connection; the local saves above are made either way.
    if (http::isReachable()) PlayerUtils::playerSaveOnline(DataLoader::player);
}

}  // namespace

// A room beyond the list counts as wearing the base skin. Room 3 is read at index 2.
int wornSkin(int room) {
    const List<int>& worn = DataLoader::MySceneData.first().RoomList;
    return worn.hasIndex(room - 1) ? worn[room - 1] : RoomSkin::baseSort;
}

bool switchRoom(const RoomSkin& skin, Form form) {
    CameraMovement& scene = home();
    const int room = skin.roonid;
    // Taken by reference, since the write below must reach the scene data that `save` stores.
    List<int>& worn = DataLoader::MySceneData.first().RoomList;
    if (!worn.hasIndex(room - 1)) {
        logs::warn("room skin {} names room {}, which the scene lacks", skin.id, room);
        return false;
    }
    // Comes before the checks that follow, so the view moves to the room even when the switch is
    // then refused.
    if (form != Form::Chooser) scene._gestureScrollRect->showRoom(room);
    const bool owned = DataLoader::player.RoomSkinGet.contains(skin.id);
    if (form != Form::Preview && !owned) {
        if (form == Form::Chooser) logs::info("未拥有皮肤");
        return false;
    }
    // The skin already worn gives false without a cover, a save or a rebuild.
    if (worn[room - 1] == skin.skinsort) {
        if (form == Form::Chooser) logs::info("还是这套家具");
        return false;
    }
    WhiteFlash& cover = *scene.taskEffects().SceneWhile;
    if (form != Form::Preview) cover.show();
    // Written before `save`, which would otherwise store the old skin. A preview changes the list
    // in memory alone.
    worn[room - 1] = skin.skinsort;
    if (form != Form::Preview) save();

    dressEffects(skin);
    scene.furniture().CreateFurniture();
    scene.furniture().BlackGroundAndLock();
    // The home scene can be left within these two seconds. The callback therefore captures nothing
    // and tests `mcamera` before it asks for the home again.
    TimeMgr::Wait(coverSeconds, [] {
        if (CameraMovement::mcamera) home().taskEffects().SceneWhile->hide();
    });
    return true;
}

}  // namespace RoomSkinSwitch
