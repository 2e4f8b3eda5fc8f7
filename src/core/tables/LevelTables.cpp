/*
 * Builds the three level sets through one shared row reader, writes level progress to the
 * preferences, and reads the small tables about guided levels, films and difficulty.
 */
#include "core/tables/LevelTables.h"

#include "core/player/SaveKeys.h"
#include "core/tables/Table.h"
#include "engine/storage/Prefs.h"

namespace {

void readMainSetColumns(const TableRow& row, Plat& level) {
    level.furnitureunlock = row.integer(6);
    level.duibaiid = row.integer(7);
    level.fankui = row.text(8);
    level.room = row.text(9);
    level.MapInformationType = row.integer(10);
    level.Qianzhiduibaiid = row.integer(11);
    level.JamBottomNum = row.integer(12);
}

// Column 0 is read twice, as the number and as its text. The bar and jigsaw sets stop at column 5,
// so their main-set fields keep the defaults of 0 and empty text, not -1.
LevelSet loadLevelSet(std::string_view table, int set) {
    return tables::records(table, [set](const TableRow& row) {
        Plat level{.Level = row.integer(0),
                   .Name = row.text(0),
                   .Glod = row.integer(1),
                   .Is_Prop = row.integer(2) == 1,
                   .TargetInfo = row.text(3),
                   .Scene = set};
        level.SceneList = row.integers(4, '_');
        level.RuleList = row.texts(5, '_');
        if (set == Plat::mainSet) readMainSetColumns(row, level);
        return std::make_shared<Plat>(std::move(level));
    });
}

}  // namespace

std::string Plat::ToSaveString() const {
    return fmt::format("{},{},{},{},", Locked ? "True" : "False", Stars, Glod, Scene);
}

LevelSet PlatUtils::MapLoad() {
    return loadLevelSet("Map", Plat::mainSet);
}

LevelSet PlatUtils::JiubaMapLoad() {
    return loadLevelSet("JiubaMap", Plat::barSet);
}

LevelSet PlatUtils::PintuMapLoad() {
    return loadLevelSet("PintuMap", Plat::jigsawSet);
}

// Entries carry no level number, so position identifies them. Each has four comma-ended fields,
// which puts level 3 at fields 8 to 11; saving a reordered or partial set would shift progress to
// other levels.
void PlatUtils::MapSave(const LevelSet& levels) {
    std::string progress;
    for (const auto& level : levels) progress += level->ToSaveString();
    prefs::setString(SaveKeys::MAP_DATA, progress);
}

List<MapGuideInfo> MapGuideInfoUtils::MapGuideInfoLoad() {
    // The whole asset is one run of numbers, each followed by a tab.
    const TableRow run("MapGuide", 1, tables::text("MapGuide"));
    List<MapGuideInfo> levels;
    // The last tab leaves an empty cell at the end, which is skipped: "3", tab, "7", tab makes
    // three cells and two levels.
    for (int column = 0; column < run.size() - 1; ++column) levels.add({run.integer(column)});
    return levels;
}

List<NewPlayerMovie> NewPlayerMovieUtils::MovieLoad() {
    return tables::records("NewPlayerMovie", [](const TableRow& row) {
        return NewPlayerMovie{.level = row.integer(0), .content = row.text(1), .name = row.text(2)};
    });
}

List<DongTaiNanDuConfig> DongTaiNanDuConfigUtils::DongTaiNanDuLoad() {
    return tables::records("DongTaiNanDu", [](const TableRow& row) {
        return DongTaiNanDuConfig{.level = row.integer(0), .failNum = row.integer(1), .info = row.text(2)};
    });
}
