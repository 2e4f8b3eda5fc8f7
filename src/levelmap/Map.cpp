#include "levelmap/Map.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "engine/base/Pending.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/ButtonActionController.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/LevelPreview.h"

COMPONENT(Map) {
    FIELD(MapSprite);
}

namespace {

constexpr int lastGuidedLevel = 6, firstPopUpLevel = 10;
constexpr int starCount = 3;
constexpr float pressedScale = 0.9f;

/// The children of a ring node.
enum NodePart { Face, PlayedFace, OpenNumber, FirstStar, LockedNumber = 6, PlayedNumber, Marker };

void clearFirstLevelsGuide() {
    const int unlocked = DataLoader::player.Unlocklevel;
    if (unlocked > lastGuidedLevel) return;
    MapGuideCtrl::_guide->DestroyAllList();
    if (unlocked == lastGuidedLevel) prefs::setInt("LEVEL6GUIDER", 1);
}

}  // namespace

void Map::Setmap(int index) {
    map = DataLoader::MyData[index];
    const int level = index + 1, unlocked = DataLoader::player.Unlocklevel;
    map->Locked = level > unlocked;
    map->Stars = level < unlocked ? starCount : 0;
    object().name = toText(level);
    for (const int number : {OpenNumber, LockedNumber, PlayedNumber})
        object().child(number)->require<Text>()->text = toText(level);
    SetMapInfo();
}

void Map::standForCurrentLevel() {
    map = std::make_shared<Plat>();
    map->Level = DataLoader::player.Unlocklevel;
    map->Name = toText(map->Level);
    map->Scene = Plat::mainSet;
}

void Map::SetMapInfo() {
    const bool locked = map->Locked, played = !locked && map->Stars > 0, open = !locked && !played;
    const Object& node = object();
    node.require<Collider>()->setEnabled(!locked);
    node.child(Face)->setActive(!played);
    node.child(Face)->require<Image>()->grey = locked;
    node.child(PlayedFace)->setActive(played);
    node.child(OpenNumber)->setActive(open);
    node.child(LockedNumber)->setActive(locked);
    node.child(PlayedNumber)->setActive(played);
    node.child(Marker)->setActive(open);
    for (int i = 0; i < starCount; ++i) {
        const Ref<Object> star = node.child(FirstStar + i);
        star->setActive(!locked);
        star->require<Image>()->sprite = MapSprite[played && i < map->Stars ? 1 : 0];
    }
}

void Map::tap() {
    onPress();
    onRelease();
    onExit();
}

void Map::onPress() {
    if (!map || home().Pause_UI->active() || home().store_plane->active()) return;
    is_MouseHover = true;
    object().child(Face)->setLocalScale({pressedScale, pressedScale, 1});
}

void Map::onRelease() {
    object().child(Face)->setLocalScale(1);
    const CameraMovement& scene = home();
    if (!is_MouseHover || scene.is_RoomEffect || scene.Pause_UI->active() || scene.PopUpUIObj->active()) return;

    sounds().Click();
    prefs::setFloat("LASTPOS", object().position().y);
    prefs::setFloat("LASTPOSX", object().position().x);
    clearFirstLevelsGuide();
    enterLevel();
}

void Map::enterLevel() {
    if (DataLoader::player.Unlocklevel >= firstPopUpLevel) return home().popUp().PopUpShow(map);
    if (LevelPreview::MapReader(map->Name, map->Scene))
        ButtonActionController::ArcadeScene(map, MapInfo::forFirstLevels());
}
