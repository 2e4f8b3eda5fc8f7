/*
 * Brings the game to the home scene without its launch, and can first store a player with a given
 * progress. The player is written to the save and the preferences, and the scene is loaded after
 * that. The waiting and entering steps are open to other files; the commands at the end only
 * combine them.
 */
#include "core/DataLoader.h"
#include "core/SpritePool.h"
#include "drive/Command.h"
#include "drive/Home.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "events/tourdog/TourDogPage.h"
#include "home/CameraMovement.h"
#include "home/MapScene.h"
#include "net/update/ContentUpdate.h"
#include "platform/launch/FirstRun.h"

// The map may not exist yet while the scene loads, so the pointer is tested before its flag. Two
// more steps let the scene run on after it reports ready.
void waitForHome(Driver& game) {
    game.waitUntil([] { return !scenes::isLoading() && MapScene::_map && MapScene::_map->Is_ini; }, "the home scene");
    game.step(2);
}

void enterHome(Driver& game) {
    if (!game.launched()) DataLoader::loadWithoutScene();
    // What the launch would have read from the installed content, for the settings' version line.
    if (ContentUpdate::VersionString.empty()) ContentUpdate::VersionString = ContentUpdate::GetBDVersion();
    SpritePool::OnAwake();
    scenes::load("MapScene");
    waitForHome(game);
}

// Needs tasks numbered from 1 without gaps. Lists left by an earlier player are emptied first, so
// that calling this twice gives the same progress.
void storePlayerAt(int level, int tasksDone) {
    DataLoader::loadWithoutScene();
    Player& player = DataLoader::player;
    player.Unlocklevel = level;
    // One star for each level passed, less one for each task done: level 12 with 5 tasks leaves 12
    // - 1 - 5 = 6. It stops at 0 if more tasks are asked for than the levels could pay.
    player.star = std::max(0, level - 1 - tasksDone);
    player.CurMission.clear();
    player.Mission.clear();
    player.NewTaskList.clear();
    player.CompleteTaskId = Player::noTask;
    // Furniture ids start at 1 and table rows at 0. Ids without a row in the table stay.
    player.FurnitureGet.removeIf([](int id) { return DataLoader::MyFurnitureData.hasIndex(id - 1); });
    for (int task = 1; task <= tasksDone; ++task) player.CurMission.add(task);
    // With 5 tasks done, the sixth becomes the open one, unless the table ends there.
    if (tasksDone < DataLoader::MyTaskData.size()) player.Mission.add(tasksDone + 1);
    player.is_comp_NewDB = player.is_comp_EndDB = true;
    // Such a player has signed in today, so that no sign-in covers the home world.
    player.DailySign = DailySign::fromDays({wallclock::now().date().toDateText(), "0", "0", "0", "0", "0", "0"});
    PlayerUtils::playerSave(player);
    prefs::setInt(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, 1), 1);
    // Nor do the day's lottery wheel and gourmet festival, nor the guide to the tour dog's tab.
    prefs::setInt(SaveKeys::CHOUJIANGTANCHU, 2);
    prefs::setInt(SaveKeys::CATETANCHU, 2);
    prefs::setInt(TourDogPage::guideKey, TourDogPage::guideSeen);
}

namespace {

const DriverCommand house(
    "house [LEVEL [TASKS]]",
    "enters the home scene directly; with LEVEL, as a player who has got there and done TASKS tasks",
    [](Driver& game, const Arguments& arguments) {
        // Without a level, the player already stored is kept.
        if (arguments.size() > 0) storePlayerAt(arguments.integer(0), arguments.size() > 1 ? arguments.integer(1) : 0);
        enterHome(game);
    });

const DriverCommand save("save LEVEL TASKS", "before the launch: stores such a player, with the first run behind them",
                         [](Driver&, const Arguments& arguments) {
                             // The player is stored last, so that the first run's preparation
                             // can't overwrite these values.
                             GameTables::loadPackagedTables();
                             prepareSavedValues();
                             storePlayerAt(arguments.integer(0), arguments.integer(1));
                         });

}  // namespace
