/*
 * Starts levels and switches scenes by writing static fields of other classes and then loading, so
 * whatever the play scene reads has to be set before the load call. The two arcade entries share
 * `writeParameters`, which copies a `MapInfo` into those fields, and `reportEntry`, which sends
 * the analytics. The entry from the map also finishes a home guide, plays a sound and goes through
 * the loading scene. Classic play writes just the time scale, the mode and a level.
 */
#include "levelmap/ButtonActionController.h"

#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "engine/base/Statics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/Map.h"
#include "net/app/PlatformSDKManager.h"
#include "net/protocal/PointsMall.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/loading/Load_MtoP.h"
#include "play/GameController.h"

namespace {

constexpr int lastFunnelLevel = 10;
// Together they give the bar 15 levels, numbered 1 to 15.
constexpr int levelsPerGlass = 3, glassCount = 5;

/// The home guides that end by entering a level.
struct EntryGuide {
    int unlockedLevel, guide;
};
constexpr EntryGuide entryGuides[] = {{2, 2}, {3, 7}};

// Saves a guide as done and has the guide controller drop its list. The unlocked level must match
// exactly and the key must still be 0, so starting again while still at level 2 changes nothing.
void finishEntryGuide() {
    for (const auto [level, guide] : entryGuides) {
        const std::string key = SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, guide);
        if (DataLoader::player.Unlocklevel != level || prefs::getInt(key) != 0) continue;
        prefs::setInt(key, 1);
        MapGuideCtrl::_guide->DestroyAllList();
    }
}

/// 0 for a level of no glass.
int glassOf(int barLevel) {
    const bool hasGlass = barLevel >= 1 && barLevel <= levelsPerGlass * glassCount;
    // Levels 1 to 3 give glass 1, level 4 gives 3 / 3 + 1 = 2, and level 15 gives 14 / 3 + 1 = 5.
    return hasGlass ? (barLevel - 1) / levelsPerGlass + 1 : 0;
}

/// The flags are only ever raised here: the play scene lowers each as it spends the booster.
void raiseBoosterFlags(const BoosterChoice& choice) {
    const BoosterChoice owned = choice.stillOwned();
    // Or-ing keeps a flag that is already up, even if this choice lacks the booster.
    GameController::is_PopMagic |= owned.Is_PopMagic;
    GameController::is_PopSix |= owned.Is_PopSix;
    GameController::is_PopBoomAndHV |= owned.Is_PopBoomAndHV;
    GameController::is_Addstep |= owned.Is_PopAddStep;
}

void writeParameters(const std::shared_ptr<Plat>& level, const MapInfo& info) {
    frame::setTimeScale(1);
    PLayerInfo::MODE = PLayerInfo::mapMode;
    PLayerInfo::MapPlayer = level;
    raiseBoosterFlags(info);
    GameController::RuleName = info.RuleName;
    GameController::SceneIndex = info.SceneIndex;
    GameController::is_Bar = info.is_Bar;
    GameController::is_Paopao = info.is_Paopao;
    GameController::is_Pintu = info.Is_Pintu;
    Load_MtoP::Type = Load_MtoP::toPlay;
    // The bar stores the glass, not the level: level 7 stores 3. A main level leaves the old value
    // in place, so the field has meaning just when `is_Bar` or `is_Pintu` is set.
    if (info.is_Bar)
        DataBaseLoad::IntoLevel = glassOf(level->Level);
    else if (info.Is_Pintu)
        DataBaseLoad::IntoLevel = level->Level;
}

void reportEntry(const Plat& level, const MapInfo& info) {
    if (info.is_Bar) {
        TaikingDataCtrl::PlayerStartJiubaMap(level.Level);
        TaikingDataCtrl::JiubaJinru();
    } else if (info.Is_Pintu) {
        TaikingDataCtrl::PintuInfo();
        TaikingDataCtrl::PintuJinruInfo(level.Level);
    } else {
        TaikingDataCtrl::PlayerStartMap(level.Level);
        TaikingDataCtrl::PlayerUnlockMap(level.Level);
        TaikingDataCtrl::StartMap(level.Level);
        if (level.Level <= lastFunnelLevel) TaikingDataCtrl::GuideInfo("进入第" + level.Name + "关");
    }
}

}  // namespace

void ButtonActionController::ArcadeScene(std::shared_ptr<Plat> player, const MapInfo& info) {
    finishEntryGuide();
    sounds().Click();
    music().MusicState = MusicController::playMusic;
    writeParameters(player, info);
    reportEntry(*player, info);
    Protocal::reportJifenMission(1);
    Load_MtoP::travel(Load_MtoP::toPlay);
}

void ButtonActionController::ArcadeSceneReload(std::shared_ptr<Plat> player, const MapInfo& info) {
    writeParameters(player, info);
    // A bar level is not reported again on a reload; jigsaw and main levels are.
    if (!info.is_Bar) reportEntry(*player, info);
    scenes::load("PlayScene");
}

void ButtonActionController::ClassicScene(int level) {
    sounds().Click();
    frame::setTimeScale(1);
    PLayerInfo::MODE = PLayerInfo::classicMode;
    // A new object, because `MapPlayer` may still share the row passed to the last launch, and
    // writing `Level` there would change that row.
    PLayerInfo::MapPlayer = std::make_shared<Plat>();
    PLayerInfo::MapPlayer->Level = level;
    scenes::load("PlayScene");
}

void ButtonActionController::SelectMap(int type) {
    sounds().Click();
    // Every value but `atOnce` takes the loading scene, with a second sound on top of the click.
    if (type == atOnce) {
        scenes::load("MapScene");
    } else {
        sounds().GameStartBtnClick();
        Load_MtoP::travel(Load_MtoP::toMap);
    }
    CameraMovement::StarPointMoveIndex = -1;
}

void ButtonActionController::HomeScene() {
    sounds().Click();
    frame::setTimeScale(1);
    scenes::load("HomeScene");
}

void ButtonActionController::SignIn() {
    PlatformSDKManager::SignIn();
}

void ButtonActionController::UnLockMap() {
    constexpr int unlocked = 52;
    DataLoader::player.Unlocklevel = unlocked;
    // Rows 0 to 51 hold levels 1 to 52, so the table needs at least 52 rows.
    for (int row = 0; row < unlocked; ++row) Map::applyProgress(*DataLoader::MyData[row]);
    PlayerUtils::playerSave(DataLoader::player);
    PlatUtils::MapSave(DataLoader::MyData);
}

void ButtonActionController::AddShowLog(const std::string& newLog) {
    ShowLog += "\n" + newLog;
}

namespace {

const statics::Reset resetButtonActionController(statics::Order::Features,
                                                 statics::restore(ButtonActionController::ShowLog));

}  // namespace
