#pragma once

#include <string>

#include "engine/base/List.h"

// The tables of the house and its story. Where a record has an id, record k is element k - 1 of its list.

/// A story task. -1 stands for no furniture and no dialogue.
struct TaskAnalysis {
    int Id = 0;
    std::string TaskName;
    std::string IconPath;
    /// The price in stars.
    int Star = 0;
    List<int> Unlock;
    int FurnitureId = 0;
    int Start_Dialogue = 0;
    int End_Dialogue = 0;
    /// The tasks that must be done first; a lone -1 for none.
    List<int> task;
    int RoomId = 0;
    /// Played on completion; "null" for none.
    std::string effect;
};

struct RoomConfig {
    int Id = 0;
    std::string RoomName;
    /// Where the house view's content goes when it zooms into the room.
    float x = 0, y = 0;
    float middle_x = 0, middle_y = 0;
    /// Kaisuo: the task that unlocks the room. 0 for none.
    int KaisuoTaskID = 0;
    /// Dasao: the task that cleans it. 0 for none.
    int DasaoTaskID = 0;
    int Sceneid = 0;
};

struct RoomSkin {
    /// The `skinsort` of a room's own look, which every player owns.
    static constexpr int baseSort = 1;

    int id = 0;
    /// "room-skinsort"
    std::string num;
    /// The room's id.
    int roonid = 0;
    /// The skin's number among those of its room.
    int skinsort = 0;
    int unlocktype = 0;
    int unlockcount = 0;
    std::string name;
    /// Store product ids; empty for none.
    std::string AndroidCostId, IosCostId;
};

/// A set of furniture that earns a reward once the player owns all of it.
struct RegionConfig {
    int id = 0;
    std::string Name;
    /// A `RewardConfig` id.
    int Reward = 0;
    /// Furniture ids.
    List<int> furniturename;
    int roomId = 0;
    int fur_num = 0;
    int Sceneid = 0;
    /// Has no column, and starts empty.
    List<int> lockfurnnum;
};

/// A group of rooms.
struct SceneConfig {
    int Id = 0;
    std::string Name;
};

struct Furniture {
    /// Values of `costtype`.
    static constexpr int notForSale = -1, costsCoins = 1, costsStars = 2;

    int Id = 0;
    /// The name of its object in the house.
    std::string Name;
    /// 2: its children are hidden when the room is reset.
    int PositionType = 0;
    int Is_Click = 0;
    int posx = 0, posy = 0;
    /// A `RoomSkin` id, despite the name.
    int roomid = 0;
    int sizex = 0, sizey = 0;
    int costtype = 0;
    int costnum = 0;
};

/// Zujian: one of the pictures that a piece of furniture is made of.
struct FurnitureZujian {
    std::string Name;
    int FurnitureId = 0;
    float posx = 0, posy = 0;
    /// The part's size.
    float scalex = 0, scaley = 0;
    /// Empty for none; the effect's fields and `is_cover` are then 0.
    std::string EffectName;
    float Effectscalex = 0, Effectscaley = 0;
    float Effectposx = 0, Effectposy = 0;
    /// 1: the effect hides the part's own image.
    int is_cover = 0;
    int is_click = 0;
    /// 1: a tap animates the whole piece of furniture.
    int is_parentanim = 0;
    /// Tihuan qian jiaju: the sprite shown before the furniture is replaced.
    std::string tihuanqianjiaju;
};

/// Juese: a member of the cast.
struct JueseInfo {
    /// The `type` of a person; any other is a pet.
    static constexpr int person = 1;

    int id = 0;
    /// As shown, and as dialogue scripts name the speaker.
    std::string name;
    /// The task that brings the character into the house; 0 from the start.
    int level = 0;
    /// The code that names its templates and its object, such as "QWA".
    std::string s_name;
    int type = 0;
};

/// Something a character says while idling.
struct Classicallines {
    /// The character's code.
    std::string Name;
    std::string Info;
};

// Each loader throws `TableError` when its table is missing or malformed.

namespace TaskAnalysisUtils {
/// Also enters each task in `GameTables::MyTaskDataMap`.
List<TaskAnalysis> TaskAnalysisLoad();
}  // namespace TaskAnalysisUtils
namespace RoomConfigUtils {
List<RoomConfig> RoomLoad();
}
namespace RoomSkinUtils {
List<RoomSkin> RoomSkinLoad();
}
namespace RegionConfigUtils {
List<RegionConfig> RegionLoad();
}
namespace SceneConfigUtils {
List<SceneConfig> SceneLoad();
}
namespace FurnitureUtils {
List<Furniture> FurnitureLoad();
}
namespace FurnitureZujianUtils {
List<FurnitureZujian> FurnitureZujianLoad();
}
namespace JueseInfoUtils {
List<JueseInfo> JueseLoad();
}
namespace ClassicallinesUtils {
List<Classicallines> ClassicallinesLoad();
}
