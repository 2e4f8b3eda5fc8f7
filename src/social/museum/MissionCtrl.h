#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "social/museum/LurraInfo.h"

class Json;

/// One mission of the day from the server, graded 1 (C) to 5 (SS).
struct DailyMission {
    int Level = 0;
    int Type = 0;
    int MissionType = 0;
    int Max_Count = 0;
    std::string info;
};

/// The mission dealer of the museum: gives each unlocked character one mission of the day, of a level drawn by the
/// character's place, with rewards by that level, and saves the characters.
class MissionCtrl : public Component {
public:
    /// The reward props kept in `Prop1` to `Prop3`.
    enum Prop {
        Heart1 = 1,
        BoomAndHV,
        Magic,
        Six,
        Pboom,
        Reset,
        PHVboom,
        P3bomm,
        Heart3,
        Heart1hour,
    };

    /// The preference that holds the day of the last draw, as "yyyy-MM-dd".
    static constexpr const char* DRAW_DATE = "MUSEUMDRAWDATE";

    /// The five pools of the current draw, C to SS.
    List<DailyMission> CList, BList, AList, SList, SSList;

    /// Draws for every unlocked character of `DataLoader::MyLurraData`, then saves them and the day of the draw.
    void SetMission();
    /// Today's draw has been made. Until tomorrow the missions and their progress stand, and a character that a pool
    /// ran dry for stays without one.
    static bool drewToday();
    /// The level drawn for the character at `type` (from 0); -1 for none.
    static int GetMissionLevel(int type);
    /// Takes a mission of that level out of its pool; an empty mission when there is none.
    DailyMission GetMission(int level);
    static void GetMissionProp(LurraInfo& lurra, const DailyMission& daily);

private:
    List<DailyMission>* poolOf(int level);
};

/// Mission: one mission on display; the scene sets it, and nothing reads it.
class Mission : public Component {
public:
    int Max = 0, Count = 0, type = 0;
    std::string info;
    int Prop1 = 0, Prop2 = 0, Prop3 = 0;
};

namespace Protocal {

/// The reply to `GetDailyTask`: the day's missions replace `DataLoader::dailyMissionList`, and at home, if there are
/// any, the characters draw theirs.
void CallbackDailyTask(const Json& kv);

}  // namespace Protocal
