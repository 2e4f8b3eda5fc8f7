/*
 * Defines the game-wide state and loads the player into it. `reloadPlayer` and `CheckRoomskinLost`
 * also repair the save from the tables, so the tables must be loaded before them; with empty
 * tables they would add nothing.
 */
#include "core/DataLoader.h"

#include "core/player/DailyReset.h"
#include "engine/base/Statics.h"
#include "engine/http/Http.h"

Player DataLoader::player;
Player DataLoader::playeronline;
bool DataLoader::enableclick = false;
std::shared_ptr<StoreCoinCbj> DataLoader::monthcard;
std::shared_ptr<StoreCoinCbj> DataLoader::timelimit;
std::shared_ptr<StoreCoinCbj> DataLoader::newmember;
std::shared_ptr<StoreCoinCbj> DataLoader::gameplayon;
bool DataLoader::Is_timelimit = false;
bool DataLoader::Is_newmember = false;
List<std::shared_ptr<StoreCoinCbj>> DataLoader::pifuShopList;
List<std::shared_ptr<StoreCoinCbj>> DataLoader::TuijianShopList;
bool DataLoader::isWeekCard = false;
bool DataLoader::isMonthCard = false;
List<std::shared_ptr<LurraInfo>> DataLoader::MyLurraData;
List<std::shared_ptr<DailyMission>> DataLoader::dailyMissionList;
List<std::shared_ptr<Activity>> DataLoader::AllActivity;
List<std::shared_ptr<UserMail>> DataLoader::userMail;
int DataLoader::isquestion = 0;

// Unlike `reloadPlayer`, this neither begins a new day nor writes the save.
void DataLoader::loadWithoutScene() {
    loadPackagedTables();
    player = PlayerUtils::Load();
}

void DataLoader::reloadPlayer() {
    player = PlayerUtils::Load();
    resetDailyKeysOnNewDay();
    // A task without furniture adds its -1, which saves and the server already hold.
    List<int> paidFor = player.CurMission;
    // The list is a copy, so adding the completed task leaves `player.CurMission` as it was
    // loaded.
    paidFor.add(player.CompleteTaskId);
    // Gives back the furniture of each task in the list where the player lacks it. A task that
    // stands both in `CurMission` and in `CompleteTaskId` still adds its piece once, because of
    // the `contains` test.
    for (int done : paidFor)
        for (const TaskAnalysis& task : MyTaskData)
            if (task.Id == done && !player.FurnitureGet.contains(task.FurnitureId))
                player.FurnitureGet.add(task.FurnitureId);
    PlayerUtils::playerSave(player);
}

// The skin list can only grow here, so an unchanged size means that nothing was missing and both
// saves can be skipped. The local save does not depend on the network; the online one is tried
// only when it is reachable.
void DataLoader::CheckRoomskinLost() {
    const int owned = player.RoomSkinGet.size();
    for (const RoomSkin& skin : MyRoomSkinInfo)
        if (skin.skinsort == RoomSkin::baseSort && !player.RoomSkinGet.contains(skin.id))
            player.RoomSkinGet.add(skin.id);
    if (player.RoomSkinGet.size() == owned) return;
    PlayerUtils::playerSave(player);
    if (http::isReachable()) PlayerUtils::playerSaveOnline(player);
}

namespace {

const statics::Reset resetDataLoader(statics::Order::Features, statics::restore(DataLoader::weixindailytime));

}  // namespace

namespace {

// This must stay below the definitions above: statics of one file are initialised from top to
// bottom, so the fields exist when they are handed over. A new static of the class needs its own
// entry here to be reset with the others.
const statics::Reset resetDataLoaderRecords(
    statics::Order::Features,
    statics::restore(DataLoader::player, DataLoader::playeronline, DataLoader::enableclick, DataLoader::monthcard,
                     DataLoader::timelimit, DataLoader::newmember, DataLoader::gameplayon, DataLoader::Is_timelimit,
                     DataLoader::Is_newmember, DataLoader::pifuShopList, DataLoader::TuijianShopList,
                     DataLoader::isWeekCard, DataLoader::isMonthCard, DataLoader::MyLurraData,
                     DataLoader::dailyMissionList, DataLoader::AllActivity, DataLoader::userMail,
                     DataLoader::isquestion));

}  // namespace
