#pragma once

#include <map>

#include "core/player/SceneConfiguration.h"
#include "core/tables/ChannelTables.h"
#include "core/tables/LevelTables.h"
#include "core/tables/RewardTables.h"
#include "core/tables/StoryTables.h"
#include "engine/assets/Bundle.h"

/// The loaded tables, empty until a load fills them.
///
/// `DataLoader` and the launch controller `DataBaseLoad` both derive from this, so `DataLoader::MyRoomData` and
/// `DataBaseLoad::MyRoomData` are one list. A load replaces the lists: keep no pointer to a record across scenes.
struct GameTables {
    /// Where every table's text comes from. The launch opens the copy in the data folder, which updates replace.
    static Bundle configurationAB;
    /// The level files of the main map, the bar (jiuba) and the jigsaws (pintu), opened likewise.
    static inline Bundle mapAB, jiubamapAB, pintumapAB;

    static LevelSet MyData;
    static LevelSet MyJiubaMap;
    static LevelSet MyPintuMap;
    static List<MapGuideInfo> MyMapGuideInfo;
    static List<NewPlayerMovie> MyMovie;
    static List<DongTaiNanDuConfig> MyDongTaiNanDuData;

    static List<TaskAnalysis> MyTaskData;
    static std::map<int, TaskAnalysis> MyTaskDataMap;
    static List<RegionConfig> MyRegionData;
    static List<RoomConfig> MyRoomData;
    static List<RoomSkin> MyRoomSkinInfo;
    static List<SceneConfig> MyScenecig;
    /// The skin that each room shows. Unlike the rest it is the player's: save it after a change.
    static List<SceneConfiguration> MySceneData;
    static List<Furniture> MyFurnitureData;
    static List<FurnitureZujian> MyFurnitureZujian;
    static List<JueseInfo> MyJueseInfo;
    static List<Classicallines> MyClassicallinesData;

    static List<RewardConfig> MyRewardData;
    static List<TimeLimitedRewardConfig> MyTimeLimitedRewardData;
    static List<SevenSign> MySevenSignInfo;
    static List<DailyTasks> MyDailyTasks;
    static List<Achievement> MyAchievement;
    static List<ShouCaiConfig> MyShouCaiData;
    static List<DaoJuGaoMaiConfig> MyDaoJuGouMaiData;
    static List<MengxinInfo> MyMengxinInfo;
    static List<ZhuXianJinDuConfig> MyZhuXianJinDuData;

    static VelloqPayChannelInfo MyVelloqPayChannelInfo;
    static VelloqQudaoChannelInfo MyVelloqQudaoChannelInfo;
    static List<YiJianJiaQunInfo> MyYiJianJiaQunData;
    static WebGameUrlInfo MyWebGameUrlInfo;
    static List<TujiInfo> MyTujiInfo;

    /// The two loading steps: the launch's when its bar is full, and the home scene's each time it is created.
    /// A bad table throws `TableError`; it and the later tables of the step keep what they held.
    static void loadLaunchTables();
    static void loadHomeTables();

    /// Opens the configuration bundle that ships with the game and runs both steps.
    static void loadPackagedTables();
};
