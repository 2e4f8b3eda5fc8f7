/*
 * Writes a player's record as the texts of the profile upload, without changing the record. The
 * helpers work on copies: they take the completed task out of the open ones, add it to the done
 * ones and add the furniture it unlocks. Open tasks also take in the home scene's list while that
 * scene exists.
 */
#include "core/player/Player.h"

#include "core/tables/GameTables.h"
#include "engine/base/Text.h"
#include "home/CameraMovement.h"

namespace {

// The server form runs ahead of the record: a completed task counts as done before its closing dialogue has played.

List<int> openTasks(const Player& player) {
    List<int> tasks = player.Mission;
    if (CameraMovement::mcamera) tasks.addAll(home().TaskIdList);
    tasks.removeIf([&](int id) { return id == player.CompleteTaskId; });
    return tasks;
}

List<int> including(List<int> ids, int id) {
    // -1 is `Player::noTask`; an id that is already listed is not repeated.
    if (id != -1 && !ids.contains(id)) ids.add(id);
    return ids;
}

List<int> ownedFurniture(const Player& player) {
    const LevelSet& levels = GameTables::MyData;
    // Task ids count from 1, so task 3 reads entry 2 of the table. An id of 0, -1 or past the end
    // adds nothing.
    if (player.CompleteTaskId < 1 || player.CompleteTaskId > levels.size()) return player.FurnitureGet;
    return including(player.FurnitureGet, levels[player.CompleteTaskId - 1]->furnitureunlock);
}

std::string shownSkins() {
    std::string skins;
    for (const SceneConfiguration& scene : SceneConfigurationUtils::asSaved(GameTables::MySceneData))
        skins += scene.ToSaveString();
    if (skins.size() > 1) skins.pop_back();
    return skins;
}

}  // namespace

DailySign DailySign::fromDays(const List<std::string>& days) {
    return {days[0], days[1], days[2], days[3], days[4], days[5], days[6]};
}

std::string Player::ToSaveString() const {
    // With tasks 3 and 4 open, 1 and 2 done, 3 just completed and none added by the home scene,
    // the sixth field is "4" and the seventh "1_2_3".
    return fmt::format("{},{},{},{},{},{},{},{},{},{}", soap, Unlocklevel, star, energy, energy_recovery,
                       join(openTasks(*this), "_"), join(including(CurMission, CompleteTaskId), "_"),
                       join(ownedFurniture(*this), "_"), shownSkins(), join(RoomSkinGet, "_"));
}

std::string Player::GetDailySigninfo() const {
    const ::DailySign& days = DailySign;
    // `PlayerUtils` saves this same text and reads it back, so its layout binds the local save
    // too.
    return join(
        {days.Day_one, days.Day_two, days.Day_three, days.Day_four, days.Day_five, days.Day_six, days.Day_seven}, ",");
}

std::string Player::GetDailyTaskinfo() const {
    // `CostHeart` comes before `PassLevel` and `UseProp` before `GiveHeart`, the reverse of their
    // order in `DailyTasksObj`.
    return fmt::format("{},{},{},{},{}", DailyTasks.is_login_get, DailyTasks.CostHeart_get, DailyTasks.PassLevel_get,
                       DailyTasks.UseProp_get, DailyTasks.GiveHeart_get);
}

std::string Player::GetMengxinFuliInfo() const {
    return join(MengXinFuLi, "_");
}
