/*
 * Carries out the verdict in DataBaseLoad::dataFG on two copies of the player: the local one is
 * overwritten, or uploaded, or the player is asked through a panel. The panel's two buttons then
 * reach an outcome of the same kind. Whichever copy wins ends up in DataLoader::player, which is
 * what gets saved and uploaded.
 */
#include "net/profile/ProfileChoice.h"

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "core/screen/PanelMotion.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/guides/OpeningComic.h"
#include "net/protocal/Profile.h"
#include "platform/DataBaseLoad.h"

COMPONENT(ProfileChoice) {
    FIELD(tsfg);
    FIELD(dataBD);
    FIELD(dataFWQ);
    HANDLER(keepLocalRecord);
    HANDLER(takeServerCopy);
}

namespace {

void showNumbers(const Object& card, const Player& player) {
    card.at<Text>("soap/soapnum")->text = toText(player.soap);
    card.at<Text>("star/starnum")->text = toText(player.star);
    card.at<Text>("level/levelnum")->text = toText(player.Unlocklevel);
}

/// Boosters, timed goods and sign-in days are not in the server's copy, and stay.
void copyProgress(Player& local, const Player& server) {
    // Copied field by field, so a field added to Player stays local here until it is listed too.
    local.soap = server.soap;
    local.star = server.star;
    local.energy = server.energy;
    local.Unlocklevel = server.Unlocklevel;
    local.Mission = server.Mission;
    local.CurMission = server.CurMission;
    local.FurnitureGet = server.FurnitureGet;
    local.Achievement = server.Achievement;
    local.PlayerName = server.PlayerName;
    local.Head = server.Head;
    local.DailyTasks = server.DailyTasks;
    local.RoomSkinGet = server.RoomSkinGet;
    local.energy_recovery = server.energy_recovery;
    local.MengXinFuLi = server.MengXinFuLi;
    // The task lists above have just been replaced, so what was pending from the old ones is
    // dropped.
    local.NewTaskList.clear();
    local.CompleteTaskId = Player::noTask;
}

void saveWinner() {
    // Works on DataLoader::player, which must already hold the winning record.
    Protocal::settleProfile();
    PlayerUtils::playerSave(DataLoader::player);
    PlayerUtils::playerSaveOnline(DataLoader::player);
}

void overwriteLocalRecord(CoverType why) {
    // Must come before copyProgress, while the player still holds the values about to be lost.
    Protocal::SaveCoverData(DataLoader::player, why);
    copyProgress(DataLoader::player, DataLoader::playeronline);
    // A server copy without room choices leaves the local ones in place.
    if (!DataBaseLoad::MySceneDataonline.empty()) DataBaseLoad::MySceneData = DataBaseLoad::MySceneDataonline;
    SceneConfigurationUtils::SceneConfigurationSave(DataBaseLoad::MySceneData);
    prefs::setString("LoginDate", DataLoader::playeronline.dailytasktime);
    DailyTaskCounts::DailyTaskChange();
    // Into the copy, which is saved and uploaded with them.
    Protocal::takeClaimsOfCopy();
    saveWinner();
    scenes::load("MapScene");
}

}  // namespace

void ProfileChoice::datafg() {
    using enum DataBaseLoad::DataFG;
    if (DataBaseLoad::dataFG == TSFG)
        panels::open(tsfg, {.plays = false});
    else
        panels::hide(tsfg);
    switch (DataBaseLoad::dataFG) {
    case FWQFGBD:
        overwriteLocalRecord(CoverType::ServerWasAhead);
        break;
    case BDSCFWQ:
        Protocal::keepOwnClaims();
        PlayerUtils::playerSaveOnline(DataLoader::player);
        break;
    case TSFG:
        if (MapGuideCtrl::_guide) MapGuideCtrl::_guide->comic->ManhuaObj->setActive(false);
        showNumbers(*dataBD, DataLoader::player);
        showNumbers(*dataFWQ, DataLoader::playeronline);
        break;
    }
    // Set in all cases, also while the panel still waits for an answer; isOpen() tells that case
    // apart.
    finishcundang = true;
}

void ProfileChoice::keepLocalRecord() {
    // Here the server's copy is the one to be lost, so it is the one handed over, the reverse of
    // overwriteLocalRecord.
    Protocal::SaveCoverData(DataLoader::playeronline, CoverType::PlayerChoseLocal);
    Protocal::keepOwnClaims();
    saveWinner();
    panels::hide(tsfg);
    DataBaseLoad::Islogin = false;
}

void ProfileChoice::takeServerCopy() {
    DataBaseLoad::Islogin = false;
    overwriteLocalRecord(CoverType::PlayerChoseServer);
    panels::hide(tsfg);
}

namespace {

const statics::Reset resetProfileChoice(statics::Order::Features, statics::restore(ProfileChoice::finishcundang));

}  // namespace
