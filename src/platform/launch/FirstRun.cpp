/*
 * Prepares the saved values at launch: counts the launch, resets the store if a first-run mark
 * reads 0, then stamps two dates with today. The count comes first because a reset removes the
 * counter and seeds it anew. In the reset, plain writes set the marks, while seed fills in what is
 * still absent.
 */
#include "platform/launch/FirstRun.h"

#include "core/player/DataController.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "net/protocal/Profile.h"
#include "platform/DataBaseLoad.h"

namespace {

constexpr int notCounting = -1;

// A missing count reads as -1 and stays untouched, as does a stored -1; nothing here starts the
// counting. Otherwise an online launch turns 3 into 4, and an offline one leaves it.
void countLaunch() {
    const int launches = prefs::getInt(SaveKeys::DENGLU_COUNT, notCounting);
    if (http::isReachable() && launches != notCounting) prefs::setInt(SaveKeys::DENGLU_COUNT, launches + 1);
}

// After `removeAll` only what the driver has pinned is left, and that keeps its value.
void seed(std::string_view key, int value) {
    if (!prefs::has(key)) prefs::setInt(key, value);
}

void seed(std::string_view key, std::string_view value) {
    if (!prefs::has(key)) prefs::setString(key, value);
}

void resetSavedValues() {
    using namespace DataController;
    prefs::removeAll();
    // This mark and the next are the ones prepareSavedValues tests. They are written outright,
    // since a 0 left in either would wipe the saves again at the next launch.
    prefs::setInt(DataBaseLoad::zhengbaoshuaxinshuju, 1);
    prefs::setInt(SaveKeys::KEY_FRISTTIME, 1);
    prefs::setInt(Protocal::freshSaveKey, 1);
    seed(SaveKeys::DENGLU_COUNT, notCounting);

    for (int guide = 1; guide <= 4; ++guide) seed(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, guide), 0);
    for (int guide = 1; guide <= 6; ++guide) seed(SaveKeys::numbered(SaveKeys::PropGUIDE_DATA, guide), 0);
    for (const MapGuideInfo& guide : GameTables::MyMapGuideInfo)
        seed(SaveKeys::numbered(SaveKeys::GUIDEMAP_DATA, guide.Id), 0);

    seed(SaveKeys::MAP_DATA, Mapdatadefaut);
    seed(SaveKeys::PLAYER_DATA, fmt::format("{},{},{},{}", ID, UserName, Passwork, Playerdatadefaut));
    seed(SaveKeys::CHARACTER_DATA, Characterdatadefaut);
    seed(SaveKeys::FURNITURE_DATA, Furnituredatadefaut);
    seed(SaveKeys::SCENECONFIGURATION_DATA, SceneConfigurationTable);
    for (const char* setting : {"SOUND", "PRAISE", "MUSIC", "TuiSong"}) seed(setting, 1);
    // Yesterday, so a newcomer's mission date already differs from today's.
    seed("MissionDate", wallclock::now().addDays(-1).toDateText());
    seed("Is_MissionTake", 0);
    seed(DataBaseLoad::MAPFALLTIME, 0);
}

}  // namespace

void prepareSavedValues() {
    countLaunch();
    // Either mark at 0 is enough, so clearing just one of them discards the player's progress.
    if (prefs::getInt(DataBaseLoad::zhengbaoshuaxinshuju) == 0 || prefs::getInt(SaveKeys::KEY_FRISTTIME) == 0)
        resetSavedValues();
    // Stays after the reset, which could otherwise delete the fresh dates.
    for (const char* key : {DataBaseLoad::QQHONGDIANTIME, DataBaseLoad::WEIXINHONGDIANTIME})
        prefs::setString(key, wallclock::now().date().toText());
}
