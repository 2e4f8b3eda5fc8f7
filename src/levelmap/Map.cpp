/*
 * Draws one level marker and turns a tap on it into the start of that level. Setmap or
 * standForCurrentLevel first gives the marker its level; the drawing and tap methods then work
 * from that shared `map`. A press arms the marker, leaving it disarms it, and a release while
 * armed goes through open to enterLevel. Panels over the home and a running room effect stop a
 * tap, but open itself checks neither.
 */
#include "levelmap/Map.h"
#include "core/screen/PanelMotion.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "engine/anim/Animator.h"
#include "engine/base/Text.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/ButtonActionController.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/LevelPreview.h"
#include "levelmap/MapAnimCtrl.h"

COMPONENT(Map) {
    FIELD(MapSprite);
    FIELD(Collection_info_List);
    FIELD(Picture_info_Map_List);
    HANDLER(Doudong);
    HANDLER(StopDoudong);
}

namespace {

constexpr int lastGuidedLevel = 6, firstPopUpLevel = 10;
constexpr int starCount = 3;
constexpr float pressedScale = 0.9f;

/// The children of a ring node.
enum NodePart { Face, PlayedFace, OpenNumber, FirstStar, LockedNumber = 6, PlayedNumber, Marker };

// Does nothing once the player is past level 6. At exactly 6 it also stores the flag that marks
// this guide as seen.
void clearFirstLevelsGuide() {
    const int unlocked = DataLoader::player.Unlocklevel;
    if (unlocked > lastGuidedLevel) return;
    MapGuideCtrl::_guide->DestroyAllList();
    if (unlocked == lastGuidedLevel) prefs::setInt("LEVEL6GUIDER", 1);
}

}  // namespace

void Map::applyProgress(Plat& level) {
    level.Locked = level.Level > DataLoader::player.Unlocklevel;
    // With level 12 unlocked, level 11 gets three stars, 12 is open with none and 13 is locked.
    level.Stars = level.Level < DataLoader::player.Unlocklevel ? starCount : 0;
}

void Map::Setmap(int index) {
    map = DataLoader::MyData[index];
    applyProgress(*map);
    const int level = index + 1;
    object().name = toText(level);
    for (const int number : {OpenNumber, LockedNumber, PlayedNumber})
        object().child(number)->require<Text>()->text = toText(level);
    // Must follow applyProgress, since the drawing reads the lock and the stars set there.
    SetMapInfo();
}

void Map::standForCurrentLevel() {
    // A fresh Plat instead of an entry of MyData, so a player past the last level causes no index
    // beyond the end.
    map = std::make_shared<Plat>();
    map->Level = DataLoader::player.Unlocklevel;
    map->Name = toText(map->Level);
    map->Scene = Plat::mainSet;
}

bool Map::showFace() {
    const bool played = !map->Locked && map->Stars > 0;
    // A locked node's collider is off, so it takes no taps.
    object().require<Collider>()->setEnabled(!map->Locked);
    object().child(Face)->setActive(!played);
    object().child(PlayedFace)->setActive(played);
    return played;
}

void Map::SetMapInfo() {
    const bool locked = map->Locked, played = showFace(), open = !locked && !played;
    const Object& node = object();
    node.child(Face)->require<Image>()->grey = locked;
    node.child(OpenNumber)->setActive(open);
    node.child(LockedNumber)->setActive(locked);
    node.child(PlayedNumber)->setActive(played);
    node.child(Marker)->setActive(open);
    for (int i = 0; i < starCount; ++i) {
        const Ref<Object> star = node.child(FirstStar + i);
        star->setActive(!locked);
        // Sprite 1 is the full star and 0 the empty one. An open level shows three empty stars, a
        // locked one none.
        star->require<Image>()->sprite = MapSprite[played && i < map->Stars ? 1 : 0];
    }
}

void Map::SetCollectionMapInfo(int type) {
    showFace();
    const Ref<Object> picture = object().child(2);
    picture->setActive(true);
    picture->require<Image>()->sprite = Collection_info_List[type - 1];
}

void Map::SetPictureMapInfo(int type) {
    showFace();
    for (int part = 2; part <= 5; ++part) object().child(part)->setActive(part == 5);
    // Each type owns two neighbouring pictures, unplayed then played: type 2 uses entries 2 and 3.
    for (const int face : {Face, PlayedFace})
        object().child(face)->require<Image>()->sprite = Picture_info_Map_List[2 * (type - 1) + face];
}

void Map::setShaking(bool shaking) {
    // The marker, the scrolling and the animator switch together, so each call with true needs a
    // later one with false to make the ring usable again.
    setEnabled(!shaking);
    MapAnimCtrl::mapAnim->object().parent()->require<ScrollView>()->setEnabled(!shaking);
    object().require<Animator>()->setEnabled(shaking);
    if (shaking) object().require<Animator>()->play("Huangdong");
}

bool Map::answersTaps() const {
    const CameraMovement& scene = home();
    if (!map || panels::anyOpenOver(Ref(&object())) || scene.is_RoomEffect) return false;
    const Ref<Collider> collider = get<Collider>();
    // Probes the screen at the collider's centre. Another collider lying over that point makes the
    // answer false, even if the marker's edges are still free.
    return collider && collider->running() &&
           pointer::reachAt(pointer::toScreen(collider->bounds().center())).collider == &object();
}

void Map::onPress() {
    if (!map || panels::anyOpenOver(Ref(&object()))) return;
    is_MouseHover = true;
    object().child(Face)->setLocalScale({pressedScale, pressedScale, 1});
}

void Map::onRelease() {
    // Restored before the checks, so a release that is refused does not leave the face shrunk.
    object().child(Face)->setLocalScale(1);
    const CameraMovement& scene = home();
    if (!is_MouseHover || scene.is_RoomEffect || panels::anyOpenOver(Ref(&object()))) return;
    open();
}

void Map::open() {
    sounds().Click();
    // Stores where the tapped marker stands, before the level is entered.
    prefs::setFloat("LASTPOS", object().position().y);
    prefs::setFloat("LASTPOSX", object().position().x);
    clearFirstLevelsGuide();
    enterLevel();
}

void Map::enterLevel() {
    // The player's progress decides, not the tapped level: with level 12 unlocked, a tap on level
    // 3 opens the pop-up too.
    if (DataLoader::player.Unlocklevel >= firstPopUpLevel) return home().popUp().PopUpShow(map);
    // The preview serves only as a test that the level can be read. If not, the player has been
    // told and stays on the map.
    if (LevelPreview::MapReader(map->Name, map->Scene))
        ButtonActionController::ArcadeScene(map, MapInfo::forFirstLevels());
}
