/*
 * Turns a profile reply into a ServerProfile without touching the game's own state. It starts from
 * a copy of the earlier player, lays the account's fields over it, then splits the comma-separated
 * record and reads its fields by position. Malformed input fails before anything is returned, so
 * the caller gets a whole profile or none.
 */
#include "net/profile/ServerProfile.h"

#include "core/tables/StoryTables.h"
#include "engine/base/Text.h"
#include "net/protocal/Protocal.h"

using Protocal::GetInt;
using Protocal::GetString;

namespace {

/// The fields of `Player::ToSaveString`. Older records end after DoneTasks.
enum Field {
    // Each value is an index into the split record, so the order is the format. All, here 10, is
    // the number of fields.
    Coins,
    Level,
    Stars,
    Energy,
    EnergyTime,
    OpenTasks,
    DoneTasks,
    OwnedFurniture,
    ShownSkins,
    OwnedSkins,
    All
};

List<int> readIds(const std::string& text) {
    List<int> ids;
    // Empty items are skipped: "3_7_" gives 3 and 7, and an empty text gives an empty list.
    for (const std::string& item : split(text, '_'))
        if (!item.empty()) ids.add(parseInt(item));
    return ids;
}

std::optional<DateTime> readDate(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(DateTime::parse(text));
}

/// "1_2E1_1_3E", with or without the last "E". A room that the text says nothing of shows its base skin.
List<SceneConfiguration> readRoomSkins(const std::string& text, List<SceneConfiguration> scenes) {
    if (text.empty()) return {};
    const List<std::string> pieces = split(text, 'E');
    for (SceneConfiguration& scene : scenes) {
        // Scene ids count from 1 and pieces from 0. In "1_2E1_1_3E" scene 1 gets skins 1 and 2,
        // and scene 2 gets 1, 1 and 3; a third room in scene 1 would get baseSort.
        const List<std::string> items = split(pieces.hasIndex(scene.Id - 1) ? pieces[scene.Id - 1] : "", '_');
        for (int room = 0; room < scene.RoomList.size(); ++room) {
            const bool given = items.hasIndex(room) && !items[room].empty();
            scene.RoomList[room] = given ? parseInt(items[room]) : RoomSkin::baseSort;
        }
    }
    return scenes;
}

DailyTasksObj readDailyTasks(const std::string& text) {
    const List<std::string> flags = split(text, ',');
    DailyTasksObj tasks;
    int index = 0;
    // The flags are positional, so this order must stay: "1,0,0,1,0" marks is_login_get and
    // UseProp_get.
    for (int* claimed :
         {&tasks.is_login_get, &tasks.CostHeart_get, &tasks.PassLevel_get, &tasks.UseProp_get, &tasks.GiveHeart_get})
        *claimed = parseInt(flags[index++]);
    return tasks;
}

List<std::string> fieldsOf(const std::string& record) {
    List<std::string> fields = split(record, ',');
    // At least 7 fields are needed. An older record of 7 is padded to 10 with empty texts, which
    // read as no furniture and no skins.
    if (fields.size() <= DoneTasks) fail("the record has only {} fields", fields.size());
    fields.resize(All);
    return fields;
}

void readRecord(Player& player, const List<std::string>& fields) {
    player.soap = parseInt(fields[Coins]);
    player.Unlocklevel = parseInt(fields[Level]);
    player.star = parseInt(fields[Stars]);
    player.energy = parseInt(fields[Energy]);
    player.energy_recovery = fields[EnergyTime];
    player.Mission = readIds(fields[OpenTasks]);
    player.CurMission = readIds(fields[DoneTasks]);
    player.FurnitureGet = readIds(fields[OwnedFurniture]);
    player.RoomSkinGet = readIds(fields[OwnedSkins]);
}

}  // namespace

ServerProfile ServerProfile::read(const Json& reply, const Player& earlier,
                                  const List<SceneConfiguration>& localSkins) {
    const Json& account = reply["Data"][0];
    if (!account.isObject()) fail("\"Data\" holds no profile");

    ServerProfile profile{.recordText = GetString("WeixinData", reply), .player = earlier};
    // The WeChat record stands at the top of the reply and wins over "userdata", which belongs to
    // the account entry.
    profile.boundToWeixin = !profile.recordText.empty();
    if (!profile.boundToWeixin) profile.recordText = GetString("userdata", account);
    profile.weixinDay = readDate(GetString("weixintime", account)).value_or(DateTime()).date();
    profile.serverTime = readDate(GetString("time", reply));
    if (const std::string days = GetString("dailysigndata", account); !days.empty())
        profile.signIns = DailySign::fromDays(split(days, ','));

    Player& player = profile.player;
    player.PlayerName = GetString("playername", account);
    player.Head = GetInt("playericon", account);
    // Stands in for a missing task date, so that it does not pass for today's.
    const DateTime yesterday = wallclock::now().addDays(-1);
    player.dailytasktime = readDate(GetString("dailytasktime", account)).value_or(yesterday).toDateText();
    player.MengXinFuLi = readIds(GetString("mengxin", account));
    // With no record the progress stays as in `earlier`; only the account fields read so far are
    // new.
    if (profile.recordText.empty()) return profile;

    const List<std::string> fields = fieldsOf(profile.recordText);
    readRecord(player, fields);
    player.Achievement = GetInt("acheivedata", account);
    profile.roomSkins = readRoomSkins(fields[ShownSkins], localSkins);
    if (const std::string flags = GetString("dailytask", account); !flags.empty())
        player.DailyTasks = readDailyTasks(flags);
    return profile;
}
