/*
 * Holds the game's tables as shared statics and fills them in two steps, one for the launch and
 * one for the home scene. Each assignment runs a loader that builds a whole new list, which then
 * replaces the old one. The steps overlap, so tables such as MyTaskData and MyRoomData are read
 * again on entering the home scene, while others belong to one step alone. The registrations at
 * the end hand the same statics to the reset mechanism.
 */
#include "core/tables/GameTables.h"

#include "engine/assets/Content.h"
#include "engine/base/Statics.h"

Bundle GameTables::configurationAB;
LevelSet GameTables::MyData;
LevelSet GameTables::MyJiubaMap;
LevelSet GameTables::MyPintuMap;
List<MapGuideInfo> GameTables::MyMapGuideInfo;
List<NewPlayerMovie> GameTables::MyMovie;
List<DongTaiNanDuConfig> GameTables::MyDongTaiNanDuData;
List<TaskAnalysis> GameTables::MyTaskData;
// Neither loading step writes this map, so a reload of MyTaskData leaves its contents as they
// were.
std::map<int, TaskAnalysis> GameTables::MyTaskDataMap;
List<RegionConfig> GameTables::MyRegionData;
List<RoomConfig> GameTables::MyRoomData;
List<RoomSkin> GameTables::MyRoomSkinInfo;
List<SceneConfig> GameTables::MyScenecig;
List<SceneConfiguration> GameTables::MySceneData;
List<Furniture> GameTables::MyFurnitureData;
List<FurnitureZujian> GameTables::MyFurnitureZujian;
List<JueseInfo> GameTables::MyJueseInfo;
List<Classicallines> GameTables::MyClassicallinesData;
List<RewardConfig> GameTables::MyRewardData;
List<TimeLimitedRewardConfig> GameTables::MyTimeLimitedRewardData;
List<SevenSign> GameTables::MySevenSignInfo;
List<DailyTasks> GameTables::MyDailyTasks;
List<Achievement> GameTables::MyAchievement;
List<ShouCaiConfig> GameTables::MyShouCaiData;
List<DaoJuGaoMaiConfig> GameTables::MyDaoJuGouMaiData;
List<MengxinInfo> GameTables::MyMengxinInfo;
List<ZhuXianJinDuConfig> GameTables::MyZhuXianJinDuData;
VelloqPayChannelInfo GameTables::MyVelloqPayChannelInfo;
VelloqQudaoChannelInfo GameTables::MyVelloqQudaoChannelInfo;
List<YiJianJiaQunInfo> GameTables::MyYiJianJiaQunData;
WebGameUrlInfo GameTables::MyWebGameUrlInfo;
List<TujiInfo> GameTables::MyTujiInfo;

// A loader finishes before its list is assigned, so a failure leaves a mix of new and old: if
// RewardLoad throws, MyTaskData and MyRegionData are already new, and the lists from MyRewardData
// on are unchanged.
void GameTables::loadLaunchTables() {
    MyTaskData = TaskAnalysisUtils::TaskAnalysisLoad();
    MyRegionData = RegionConfigUtils::RegionLoad();
    MyRewardData = RewardConfigUtils::RewardLoad();
    MyTimeLimitedRewardData = TimeLimitedRewardConfigUtils::RewardLoad();
    MyZhuXianJinDuData = ZhuXianJinDuConfigUtils::ZhuXianJinDuLoad();
    MyDaoJuGouMaiData = DaoJuGaoMaiConfigUtils::DaoJuGouMaiLoad();
    MyShouCaiData = ShouCaiConfigUtils::ShouCaiLoad();
    MyDongTaiNanDuData = DongTaiNanDuConfigUtils::DongTaiNanDuLoad();
    MyYiJianJiaQunData = YiJianJiaQunInfoUtils::YiJianJiaQunInfoLoad();
    MyRoomData = RoomConfigUtils::RoomLoad();
    MyScenecig = SceneConfigUtils::SceneLoad();
    MyMovie = NewPlayerMovieUtils::MovieLoad();
    MySceneData = SceneConfigurationUtils::SceneConfigurationLoad();
    MyClassicallinesData = ClassicallinesUtils::ClassicallinesLoad();
    MyDailyTasks = DailyTasksUtils::DailyTasksLoad();
    MyAchievement = AchievementUtils::AchievementLoad();
    MyMapGuideInfo = MapGuideInfoUtils::MapGuideInfoLoad();
    MyRoomSkinInfo = RoomSkinUtils::RoomSkinLoad();
    MyJueseInfo = JueseInfoUtils::JueseLoad();
    MyTujiInfo = TujiInfoUtils::TujiLoad();
    MyMengxinInfo = MengxinInfoUtils::MengxinLoad();
    MyVelloqPayChannelInfo = VelloqPayChannelInfoUtils::VelloqPayChannelInfoLoad();
    MyVelloqQudaoChannelInfo = VelloqQudaoChannelInfoUtils::VelloqQudaoChannelInfoLoad();
    MyWebGameUrlInfo = WebGameUrlInfoUtils::WebGameUrlInfoLoad();
}

// Fills six tables that the launch step does not touch: the sign-in table, the three level sets
// and the two furniture tables. Code that runs between the two steps of a first start finds these
// empty.
void GameTables::loadHomeTables() {
    MyTaskData = TaskAnalysisUtils::TaskAnalysisLoad();
    MyRegionData = RegionConfigUtils::RegionLoad();
    MyRewardData = RewardConfigUtils::RewardLoad();
    MyRoomData = RoomConfigUtils::RoomLoad();
    // Replaces the list in memory, so a room skin changed there but not yet saved is lost here.
    MySceneData = SceneConfigurationUtils::SceneConfigurationLoad();
    MyClassicallinesData = ClassicallinesUtils::ClassicallinesLoad();
    MyDailyTasks = DailyTasksUtils::DailyTasksLoad();
    MyAchievement = AchievementUtils::AchievementLoad();
    MyMapGuideInfo = MapGuideInfoUtils::MapGuideInfoLoad();
    MySevenSignInfo = SevenSignUtils::SevenSignLoad();
    MyJiubaMap = PlatUtils::JiubaMapLoad();
    MyPintuMap = PlatUtils::PintuMapLoad();
    // The new records start with Locked false and Stars 0, as the loader takes neither from the
    // table. A shared pointer kept from the previous set stays valid but no longer refers to a
    // level in MyData.
    MyData = PlatUtils::MapLoad();
    MyFurnitureZujian = FurnitureZujianUtils::FurnitureZujianLoad();
    MyFurnitureData = FurnitureUtils::FurnitureLoad();
}

void GameTables::loadPackagedTables() {
    // Has to come first, since the loaders in both steps take their text from this bundle. The
    // three level-file bundles are not opened here.
    configurationAB = Bundle::open(content::packagedDir() / "Configuration/configuration");
    loadLaunchTables();
    loadHomeTables();
}

namespace {

// These three bundles are defined inline in the header, apart from the statics defined above.
const statics::Reset resetGameTables(statics::Order::Features,
                                     statics::restore(GameTables::mapAB, GameTables::jiubamapAB,
                                                      GameTables::pintumapAB));

}  // namespace

namespace {

// Names every static defined at the top of this file; a table added there needs an entry here to
// be reset with the rest. It stands below the definitions because objects of one file are
// initialised in the order they are defined.
const statics::Reset resetGameTablesRecords(
    statics::Order::Features,
    statics::restore(GameTables::configurationAB, GameTables::MyData, GameTables::MyJiubaMap, GameTables::MyPintuMap,
                     GameTables::MyMapGuideInfo, GameTables::MyMovie, GameTables::MyDongTaiNanDuData,
                     GameTables::MyTaskData, GameTables::MyTaskDataMap, GameTables::MyRegionData,
                     GameTables::MyRoomData, GameTables::MyRoomSkinInfo, GameTables::MyScenecig,
                     GameTables::MySceneData, GameTables::MyFurnitureData, GameTables::MyFurnitureZujian,
                     GameTables::MyJueseInfo, GameTables::MyClassicallinesData, GameTables::MyRewardData,
                     GameTables::MyTimeLimitedRewardData, GameTables::MySevenSignInfo, GameTables::MyDailyTasks,
                     GameTables::MyAchievement, GameTables::MyShouCaiData, GameTables::MyDaoJuGouMaiData,
                     GameTables::MyMengxinInfo, GameTables::MyZhuXianJinDuData, GameTables::MyVelloqPayChannelInfo,
                     GameTables::MyVelloqQudaoChannelInfo, GameTables::MyYiJianJiaQunData, GameTables::MyWebGameUrlInfo,
                     GameTables::MyTujiInfo));

}  // namespace
