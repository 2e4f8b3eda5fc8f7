#pragma once

#include <memory>
#include <string>

#include "engine/base/List.h"

/// A level as the map knows it. Its board is in the level file.
struct Plat {
    /// Values of `Scene`.
    static constexpr int mainSet = 1, barSet = 2, jigsawSet = 3;
    /// Values of `MapInformationType`; 0 is an ordinary level.
    static constexpr int newElementLevel = 1, hardLevel = 2;

    int Level = 0;
    /// The level number as the table writes it.
    std::string Name;
    bool Locked = false;
    int Stars = 0;
    /// Coins for a win.
    int Glod = 0;
    bool Is_Prop = false;
    /// The goal, in words.
    std::string TargetInfo;
    /// The level set.
    int Scene = 0;
    /// Codes of the characters shown beside the board.
    List<std::string> RuleList;
    /// The backgrounds to choose from, counted from 1.
    List<int> SceneList;

    // The rest is read for the main set only, where -1 stands for none.
    int furnitureunlock = 0;
    /// Duibai: a dialogue id.
    int duibaiid = 0;
    /// Fankui: what happens in the house afterwards: "打扫" (clean), "购买" (buy), "开锁" (unlock) or "-1".
    std::string fankui;
    /// A room id.
    std::string room;
    int MapInformationType = 0;
    /// Qianzhi duibai: the id of the dialogue before this row's task.
    int Qianzhiduibaiid = 0;
    /// The most jam bottles that the hats may bring the board up to.
    int JamBottomNum = 0;

    /// This level's part of the stored progress: "False,3,50,1,".
    std::string ToSaveString() const;
};

/// Level n is element n - 1. The map's nodes and the play scene share these records.
using LevelSet = List<std::shared_ptr<Plat>>;

/// A level whose first play is guided.
struct MapGuideInfo {
    int Id = 0;
};

/// A film that plays before a level.
struct NewPlayerMovie {
    int level = 0;
    /// The caption.
    std::string content;
    /// Empty for none.
    std::string name;
};

/// Dongtai nandu: easier colour weights for a player who keeps failing a level.
struct DongTaiNanDuConfig {
    int level = 0;
    /// The row applies from this many failures.
    int failNum = 0;
    /// Eight weights joined by ",".
    std::string info;
};

// Each loader throws `TableError` when its table is missing or malformed.

namespace PlatUtils {
LevelSet MapLoad();
/// Jiuba: the bar activity.
LevelSet JiubaMapLoad();
/// Pintu: the jigsaw activity.
LevelSet PintuMapLoad();
/// Stores the progress of these levels under "MAPDATA".
void MapSave(const LevelSet& levels);
}  // namespace PlatUtils
namespace MapGuideInfoUtils {
List<MapGuideInfo> MapGuideInfoLoad();
}
namespace NewPlayerMovieUtils {
List<NewPlayerMovie> MovieLoad();
}
namespace DongTaiNanDuConfigUtils {
List<DongTaiNanDuConfig> DongTaiNanDuLoad();
}
