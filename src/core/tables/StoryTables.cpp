/*
 * Reads the house and story tables into records, column by column, through `tables::records`. The
 * loaders depend only on the open configuration bundle and can run in any order, since ids that
 * point to another table are not followed here. `TaskAnalysisLoad` is the one with a side effect:
 * it also refills the shared task map in `GameTables`.
 */
#include "core/tables/StoryTables.h"

#include "core/tables/GameTables.h"
#include "core/tables/Table.h"

// The whole table is parsed before the shared map is touched, so a `TableError` leaves the map as
// it was.
List<TaskAnalysis> TaskAnalysisUtils::TaskAnalysisLoad() {
    List<TaskAnalysis> tasks = tables::records("TaskAnalysis", [](const TableRow& row) {
        TaskAnalysis task{.Id = row.integer(0),
                          .TaskName = row.text(1),
                          .IconPath = row.text(2),
                          .Star = row.integer(3),
                          .Unlock = row.integers(4, '_'),
                          .FurnitureId = row.integer(5),
                          .Start_Dialogue = row.integer(6),
                          .End_Dialogue = row.integer(7),
                          .task = row.integers(8, '_'),
                          .RoomId = row.integer(9),
                          .effect = row.text(10)};
        // A leading -1 means that the task unlocks nothing. Emptying the list lets callers loop
        // over `Unlock` without a special case. The `task` list gets no such treatment: its -1
        // stays, and readers must skip it.
        if (task.Unlock.first() == -1) task.Unlock.clear();
        return task;
    });
    // Without this, tasks from an earlier load would stay in the map when the new table lacks
    // their ids.
    GameTables::MyTaskDataMap.clear();
    // The key is the id, not the position; if an id occurs twice, the later row replaces the
    // earlier.
    for (const TaskAnalysis& task : tasks) GameTables::MyTaskDataMap[task.Id] = task;
    return tasks;
}

List<RoomConfig> RoomConfigUtils::RoomLoad() {
    return tables::records("Room", [](const TableRow& row) {
        // Columns 6 to 12 are not read, but they must be present: cells are found by position, so
        // dropping one would shift the task and scene ids. A row needs at least sixteen cells.
        return RoomConfig{.Id = row.integer(0),
                          .RoomName = row.text(1),
                          .x = row.decimal(2),
                          .y = row.decimal(3),
                          .middle_x = row.decimal(4),
                          .middle_y = row.decimal(5),
                          .KaisuoTaskID = row.integer(13),
                          .DasaoTaskID = row.integer(14),
                          .Sceneid = row.integer(15)};
    });
}

List<RoomSkin> RoomSkinUtils::RoomSkinLoad() {
    return tables::records("RoomSkin", [](const TableRow& row) {
        // The table writes -1 for "no product", while the record uses an empty string.
        const auto product = [&](int column) { return row.text(column) == "-1" ? "" : row.text(column); };
        return RoomSkin{.id = row.integer(0),
                        .num = row.text(1),
                        .roonid = row.integer(2),
                        .skinsort = row.integer(3),
                        .unlocktype = row.integer(4),
                        .unlockcount = row.integer(5),
                        .name = row.text(6),
                        .AndroidCostId = product(7),
                        .IosCostId = product(8)};
    });
}

List<RegionConfig> RegionConfigUtils::RegionLoad() {
    return tables::records("RegionConfig", [](const TableRow& row) {
        // The furniture ids are parted by commas, unlike the underscores in the task table.
        // `fur_num` comes from its own column and is not compared with the length of that list.
        return RegionConfig{.id = row.integer(0),
                            .Name = row.text(1),
                            .Reward = row.integer(2),
                            .furniturename = row.integers(3, ','),
                            .roomId = row.integer(4),
                            .fur_num = row.integer(5),
                            .Sceneid = row.integer(6)};
    });
}

List<SceneConfig> SceneConfigUtils::SceneLoad() {
    // Initialised by position, so `SceneConfig` must keep its id before its name.
    return tables::records("Scene", [](const TableRow& row) { return SceneConfig{row.integer(0), row.text(1)}; });
}

List<Furniture> FurnitureUtils::FurnitureLoad() {
    return tables::records("Furniture", [](const TableRow& row) {
        // Positions and sizes are whole numbers here, so "12.5" is rejected; the parts in
        // FurnitureZujian take decimals.
        return Furniture{.Id = row.integer(0),
                         .Name = row.text(1),
                         .PositionType = row.integer(2),
                         .Is_Click = row.integer(3),
                         .posx = row.integer(4),
                         .posy = row.integer(5),
                         .roomid = row.integer(6),
                         .sizex = row.integer(7),
                         .sizey = row.integer(8),
                         .costtype = row.integer(9),
                         .costnum = row.integer(10)};
    });
}

List<FurnitureZujian> FurnitureZujianUtils::FurnitureZujianLoad() {
    return tables::records("FurnitureZujian", [](const TableRow& row) {
        // Columns 12 to 14 are read ahead of 7 to 11, which matter only if there is an effect.
        FurnitureZujian part{.Name = row.text(0),
                             .FurnitureId = row.integer(1),
                             .posx = row.decimal(2),
                             .posy = row.decimal(3),
                             .scalex = row.decimal(4),
                             .scaley = row.decimal(5),
                             .EffectName = row.text(6),
                             .is_click = row.integer(12),
                             .is_parentanim = row.integer(13),
                             .tihuanqianjiaju = row.text(14)};
        // Without an effect, cells 7 to 11 are not parsed and may hold anything, even nothing.
        // They must still be there, or the columns after them would move.
        if (!part.EffectName.empty()) {
            part.Effectscalex = row.decimal(7);
            part.Effectscaley = row.decimal(8);
            part.Effectposx = row.decimal(9);
            part.Effectposy = row.decimal(10);
            part.is_cover = row.integer(11);
        }
        return part;
    });
}

List<JueseInfo> JueseInfoUtils::JueseLoad() {
    return tables::records("JueSe", [](const TableRow& row) {
        return JueseInfo{.id = row.integer(0),
                         .name = row.text(1),
                         .level = row.integer(2),
                         .s_name = row.text(3),
                         .type = row.integer(4)};
    });
}

List<Classicallines> ClassicallinesUtils::ClassicallinesLoad() {
    // Rows are not grouped: a character with three lines has three records.
    return tables::records(
        "Classicallines", [](const TableRow& row) { return Classicallines{.Name = row.text(0), .Info = row.text(1)}; });
}
