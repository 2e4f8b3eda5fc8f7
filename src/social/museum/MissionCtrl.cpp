/*
 * Deals the missions of the day to the museum's characters. The server's reply fills the shared
 * list, SetMission sorts it into five pools by level, and each unlocked character in turn draws a
 * level by its place, takes one mission out of that pool and draws its rewards. All these draws
 * share one stream that restarts from the date, so their number and order are part of the result:
 * one draw more or less shifts those that follow.
 */
#include "social/museum/MissionCtrl.h"

#include <array>
#include <optional>

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "home/CameraMovement.h"
#include "net/protocal/Protocal.h"

COMPONENT(MissionCtrl) {}
COMPONENT(Mission) {
    FIELD(Max);
    FIELD(Count);
    FIELD(type);
    FIELD(info);
    FIELD(Prop1);
    FIELD(Prop2);
    FIELD(Prop3);
}

namespace {

/// By a character's place: the draw (0 to 100) below which each level is given, C to SS; SS takes the rest.
struct LevelOdds {
    // Running bounds, not separate chances: a level's share is its bound less the one before. In
    // the row {33, 99, 99, 99} a draw of 20 gives C, 50 gives B and 99.5 gives SS, while A and S
    // cannot come up. A bound of 101 lies above the whole range and so shuts out the levels after
    // it.
    std::array<float, 4> below;
};

// Below the lowest draw of 0, so the level is passed over.
constexpr float never = -1;
constexpr std::array<LevelOdds, 11> oddsByPlace = {{
    {{66, 101, 101, 101}},  // C or B
    {{33, 99, 99, 99}},
    {{never, 98, 98, 98}},
    {{33, 98, 98, 98}},
    {{32, 64, 96, 96}},
    {{32, 64, 96, 96}},
    {{never, 64, 94, 94}},
    {{never, 66, 94, 94}},
    {{never, 31, 92, 92}},
    {{never, 33, 92, 92}},
    {{never, 30, 60, 90}},
}};

/// The museum's draws have a stream of their own, which leaves the game's and the one of what is only seen to what
/// they were. Each day's draw starts it from that day, so that the day's missions do not hang on the moment at which
/// they arrive.
std::optional<rng::Stream> drawsStream;
const statics::Reset forgetDraws(statics::Order::Features, [] { drawsStream.reset(); });

// Seeds from the present moment only when something draws before the day's draw has set the
// stream.
rng::Stream& draws() {
    if (!drawsStream) drawsStream.emplace(static_cast<std::uint64_t>(wallclock::now().unixMilliseconds()));
    return *drawsStream;
}

void startTheDaysDraws() {
    const DateTime today = wallclock::now().date();
    draws() = rng::Stream(static_cast<std::uint64_t>(today.unixMilliseconds()));
}

int randomProp() {
    // The upper end is not drawn, hence the 1 added: the result is one of the props 2 to 6.
    return draws().range(MissionCtrl::BoomAndHV, MissionCtrl::Reset + 1);
}

}  // namespace

int MissionCtrl::GetMissionLevel(int type) {
    // The table has rows for places 0 to 10. The twelfth character, at place 11, gets -1, for
    // which GetMission returns the empty mission.
    if (type < 0 || type >= std::ssize(oddsByPlace)) return -1;
    const float r = draws().range(0.f, 100.f);
    const auto& below = oddsByPlace.at(type).below;
    for (int level = 0; level < std::ssize(below); ++level)
        if (r < below[level]) return level + 1;
    return 5;
}

List<DailyMission>* MissionCtrl::poolOf(int level) {
    switch (level) {
    case 1:
        return &CList;
    case 2:
        return &BList;
    case 3:
        return &AList;
    case 4:
        return &SList;
    case 5:
        return &SSList;
    default:
        return nullptr;
    }
}

DailyMission MissionCtrl::GetMission(int level) {
    List<DailyMission>* pool = poolOf(level);
    // A pool that has run dry gives the empty mission, as an unknown level does.
    if (!pool || pool->empty()) return {};
    // The mission leaves the pool with the draw, so no two characters are dealt the same entry. An
    // empty pool returns earlier and uses no draw.
    const int place = draws().range(0, pool->size());
    DailyMission taken = (*pool)[place];
    pool->removeAt(place);
    return taken;
}

void MissionCtrl::GetMissionProp(LurraInfo& lurra, const DailyMission& daily) {
    // Drawn for every level, even 1 and 2, which do not use it. Moving it into the cases that do
    // would change the draws of the characters that follow.
    const int b = draws().range(0, 3);
    switch (daily.Level) {
    case 1:
        lurra.Prop1 = Heart1;
        break;
    case 2:
        lurra.Prop1 = randomProp();
        break;
    case 3:
        // One time in three the reward is a pair; otherwise 0 gives Heart1hour and 2 gives Heart3.
        if (b == 1) {
            lurra.Prop1 = Heart1;
            lurra.Prop2 = randomProp();
        } else {
            lurra.Prop1 = b == 0 ? Heart1hour : Heart3;
        }
        break;
    case 4:
        if (b == 1) {
            lurra.Prop1 = randomProp();
            lurra.Prop2 = randomProp();
        } else {
            lurra.Prop1 = b == 0 ? PHVboom : P3bomm;
        }
        break;
    case 5:
        lurra.Prop1 = randomProp();
        if (b == 1) {
            lurra.Prop2 = randomProp();
            lurra.Prop3 = randomProp();
        } else {
            lurra.Prop2 = b == 0 ? PHVboom : P3bomm;
        }
        break;
    default:
        break;
    }
}

void MissionCtrl::SetMission() {
    startTheDaysDraws();
    for (List<DailyMission>* pool : {&CList, &BList, &AList, &SList, &SSList}) pool->clear();
    for (const auto& daily : DataLoader::dailyMissionList) {
        // An entry whose level is outside 1 to 5 has no pool of its own and joins the SS pool.
        List<DailyMission>* pool = poolOf(daily->Level);
        (pool ? *pool : SSList).add(*daily);
    }
    for (int i = 0; i < DataLoader::MyLurraData.size(); ++i) {
        LurraInfo& lurra = *DataLoader::MyLurraData[i];
        // A locked character uses no draws, so the same day deals differently to those after it
        // once it is unlocked.
        if (lurra.Locked) continue;
        const DailyMission mission = GetMission(GetMissionLevel(i));
        lurra.Mission_count = 0;
        // An uncollected gift goes with the mission it was for; the twelfth's is the easter egg's own.
        if (i + 1 < LurraInfoUtils::characterCount) lurra.is_Gift = false;
        lurra.Mission_info = mission.info;
        lurra.Mission_max = mission.Max_Count;
        lurra.Mission_type = mission.Type;
        lurra.Mission = mission.MissionType;
        GetMissionProp(lurra, mission);
    }
    LurraInfoUtils().LurraSave(DataLoader::MyLurraData);
    // Written after the characters, since from here on drewToday reports the day as done.
    prefs::setString(DRAW_DATE, wallclock::now().date().toDateText());
}

// A missing or unreadable date counts as not drawn. A stored day later than today counts as drawn,
// so setting the clock back does not bring a new deal.
bool MissionCtrl::drewToday() {
    const auto drawn = DateTime::tryParse(prefs::getString(DRAW_DATE));
    return drawn && drawn->date() >= wallclock::now().date();
}

void Protocal::CallbackDailyTask(const Json& kv) {
    if (!succeeded(kv)) return;
    List<std::shared_ptr<DailyMission>> missions;
    for (const Json& entry : kv["Data"].items()) {
        const List<std::string> numbers = split(GetString("taskdata", entry), ',');
        List<int> values;
        for (const std::string& number : numbers)
            if (const auto value = tryParseInt(number)) values.add(*value);
        // Both counts are needed: "3,x,1,5" has four parts but three numbers, and "1,2,3,4,x" has
        // four numbers but five parts. The entries before the bad one are kept.
        if (numbers.size() != 4 || values.size() != 4) {
            logs::warn("the museum's missions end at an entry whose \"taskdata\" is not four numbers: \"{}\"",
                       GetString("taskdata", entry));
            break;
        }
        missions.add(std::make_shared<DailyMission>(
            DailyMission{values[0], values[1], values[2], values[3], GetString("desc", entry)}));
    }
    // A successful reply replaces the list even when it holds no missions; a failed one has
    // returned above and leaves the old list.
    DataLoader::dailyMissionList = missions;
    if (missions.empty() || !CameraMovement::mcamera) return;
    if (const Ref<MissionCtrl> dealer = findInScene<MissionCtrl>()) dealer->SetMission();
}
