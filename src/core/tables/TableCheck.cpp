/*
 * Checks the source tables by running the loaders on them and reporting each broken rule with its
 * file and line. `TableFiles` puts a bundle built from the source files in place of the current
 * one, and `TableChecker` then walks the tables while `here_` tracks the current line. Ids that
 * point to other tables are only collected on the way and are compared with the row counts at the
 * end, so tables may refer to each other in any order. A table that fails to load costs one fault,
 * and the others are still checked.
 */
#include "core/tables/TableCheck.h"

#include <map>
#include <set>
#include <utility>

#include "core/tables/DialogueConfig.h"
#include "core/tables/GameTables.h"
#include "core/tables/Table.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Text.h"

namespace fs = std::filesystem;

namespace {

// The tables whose rows other tables name by id.
constexpr const char* sceneTable = "Scene";
constexpr const char* roomTable = "Room";
constexpr const char* skinTable = "RoomSkin";
constexpr const char* furnitureTable = "Furniture";
constexpr const char* taskTable = "TaskAnalysis";
constexpr const char* rewardTable = "RewardConfig";
constexpr const char* timedTable = "LimitedTimeProp";
constexpr const char* levelTable = "Map";

/// The lessons keep the colours that their scripts were written for.
constexpr int firstEasedLevel = 8, jigsawLesson = 44;

// Serves a single run: row counts, cast names and references build up from one check to the next.
class TableChecker {
public:
    // Constructing `files_` swaps the bundle, so the loaders read the source files for as long as
    // this object lives.
    TableChecker(const fs::path& contentDir, ContentReport& report) : files_(contentDir), report_(report) {}

    // `checkCast` must come before `checkLevels` and `checkByName`, which look characters up in
    // the sets it fills. `resolveReferences` must come last, when the row counts are known.
    void run() {
        checkHouse();
        checkTasks();
        checkCast();
        checkLevels();
        checkRewards();
        checkRewardSources();
        checkChannels();
        // Names that belong to none of the families pass through without a check.
        for (const auto& [name, file] : files_.all()) checkByName(name);
        resolveReferences();
    }

private:
    struct Place {
        std::string table;
        int line = 0;
    };
    // Keeps the place where the id was read, because `here_` has moved on by the time the id is
    // resolved.
    struct Reference {
        Place from;
        std::string target;
        int id = 0;
    };

    void fault(const Place& place, std::string_view message) {
        report_.fault(files_.pathOf(place.table), place.line, message);
    }

    // The caller builds the message even when the rule holds, so its arguments must be valid in
    // both cases.
    void expect(bool holds, std::string_view message) {
        if (!holds) fault(here_, message);
    }

    // Runs `step` with `here_` at the start of the table. A `TableError` ends this step only;
    // other exceptions pass through.
    template <class Step>
    void inTable(const std::string& table, Step step) {
        here_ = {table, 0};
        try {
            step();
        } catch (const TableError& error) {
            fault({table, error.line}, error.what());
        }
    }

    /// Loads a table of lines and passes each record to `checkRow`, with `here_` on its line.
    template <class Load, class CheckRow>
    void eachRow(const std::string& table, Load load, CheckRow checkRow) {
        // `load` parses the whole table before the first row is checked, so a malformed cell hides
        // the row checks of that table until it is mended.
        inTable(table, [&] {
            const auto records = load();
            // The line is found by counting records, so `load` must return one record for each
            // line, in file order.
            for (const auto& record : records) {
                ++here_.line;
                checkRow(record);
            }
            // Reached only if the load and the row checks did not throw; `resolveReferences` takes
            // a missing count to mean that the table was already reported.
            rowCounts_[table] = records.size();
            expectFinalLineFeed();
        });
    }

    // For tables where it is enough that every cell parses and the last row is ended.
    template <class Load>
    void eachRow(const std::string& table, Load load) {
        eachRow(table, load, [](const auto&) {});
    }

    void expectFinalLineFeed() {
        const List<std::string> lines = split(tables::text(here_.table), '\n');
        if (!trim(lines.last()).empty())
            fault({here_.table, lines.size()}, "no line feed ends this row, so it is lost");
    }

    // An id of 7 on the fifth line is a fault, since it must be 5. This catches gaps, duplicates
    // and swapped rows alike.
    void expectIdInOrder(int id) {
        expect(id == here_.line,
               fmt::format("the id is {}, but rows are found by position: it must be {}", id, here_.line));
    }

    /// Notes an id that `target` must have, unless it is the column's value for "none".
    void names(const char* target, int id, std::optional<int> none = {}) {
        // An empty `none` differs from every id, so each one is noted. With `none` at 0, an id of
        // 0 is skipped, but -1 is noted and later reported.
        if (id != none) references_.add({here_, target, id});
    }

    // Looks among the source files by exact name, without extension.
    void namesText(const std::string& asset) {
        expect(files_.all().contains(asset), fmt::format("there is no {}", asset));
    }

    // 12 needs a file named Duihua12, and -1 means no dialogue. Any other number, 0 included, must
    // have its file.
    void namesDialogue(int id) {
        if (id != -1) namesText("Duihua" + toText(id));
    }

    void resolveReferences() {
        for (const auto& [from, target, id] : references_) {
            // A table that did not load has been reported already.
            const auto rows = rowCounts_.find(target);
            // With 40 rows, the ids 1 to 40 are good, while 0 and 41 are faults. Comparing with
            // the count is enough because `expectIdInOrder` ties ids to positions.
            if (rows != rowCounts_.end() && (id < 1 || id > rows->second))
                fault(from, fmt::format("{} has no row {}", target, id));
        }
    }

    // Rooms name tasks that are not loaded until `checkTasks`, which works because `names` only
    // takes a note.
    void checkHouse() {
        eachRow(sceneTable, SceneConfigUtils::SceneLoad, [&](const SceneConfig& scene) { expectIdInOrder(scene.Id); });
        eachRow(roomTable, RoomConfigUtils::RoomLoad, [&](const RoomConfig& room) {
            expectIdInOrder(room.Id);
            names(sceneTable, room.Sceneid);
            names(taskTable, room.KaisuoTaskID, 0);
            names(taskTable, room.DasaoTaskID, 0);
            // A room with a cleaning task also needs its own RoomEffect text.
            if (room.DasaoTaskID > 0) namesText("RoomEffect" + toText(room.Id));
        });
        eachRow(skinTable, RoomSkinUtils::RoomSkinLoad, [&](const RoomSkin& skin) {
            expectIdInOrder(skin.id);
            names(roomTable, skin.roonid);
        });
        eachRow(furnitureTable, FurnitureUtils::FurnitureLoad, [&](const Furniture& furniture) {
            expectIdInOrder(furniture.Id);
            names(skinTable, furniture.roomid);
        });
        eachRow("FurnitureZujian", FurnitureZujianUtils::FurnitureZujianLoad,
                [&](const FurnitureZujian& part) { names(furnitureTable, part.FurnitureId); });
        eachRow("RegionConfig", RegionConfigUtils::RegionLoad, [&](const RegionConfig& region) {
            expectIdInOrder(region.id);
            names(rewardTable, region.Reward);
            names(roomTable, region.roomId);
            names(sceneTable, region.Sceneid);
            for (int furniture : region.furniturename) names(furnitureTable, furniture);
        });
    }

    void checkTasks() {
        eachRow(taskTable, TaskAnalysisUtils::TaskAnalysisLoad, [&](const TaskAnalysis& task) {
            expectIdInOrder(task.Id);
            names(roomTable, task.RoomId);
            names(furnitureTable, task.FurnitureId, -1);
            // No "none" value is given here, because the loader has already emptied a list that
            // starts with -1. The list below keeps its -1 and needs one.
            for (int next : task.Unlock) names(taskTable, next);
            for (int earlier : task.task) names(taskTable, earlier, -1);
            namesDialogue(task.Start_Dialogue);
            namesDialogue(task.End_Dialogue);
        });
    }

    // Collects the shown names for dialogues, and the codes for idle lines and level rules.
    void checkCast() {
        eachRow("JueSe", JueseInfoUtils::JueseLoad, [&](const JueseInfo& character) {
            names(taskTable, character.level, 0);
            castNames_.insert(character.name);
            castCodes_.insert(character.s_name);
        });
        eachRow("Classicallines", ClassicallinesUtils::ClassicallinesLoad,
                [&](const Classicallines& line) { namesCharacter(castCodes_, line.Name); });
    }

    // An empty set means that the cast did not load or has no rows; the check then passes, or
    // every mention of a character would be reported as well.
    void namesCharacter(const std::set<std::string>& known, const std::string& character) {
        expect(known.empty() || known.contains(character), fmt::format("JueSe has no \"{}\"", character));
    }

    // Applies to all three level tables, up to the test for the main set; the rules after it are
    // for main levels only.
    void checkLevel(const Plat& level) {
        expectIdInOrder(level.Level);
        expect(level.Glod >= 1, "a level pays at least one coin, or no star flies to the counter");
        expect(!level.TargetInfo.empty(), "a level needs its goal in words");
        expect(!level.SceneList.empty(), "a level needs backgrounds, counted from 1");
        // Background 3 needs the sprites 4 and 5. The test `scene >= 1` comes first, so no sprite
        // with a negative number is looked up for scene 0.
        for (int scene : level.SceneList)
            for (int half : {2 * scene - 2, 2 * scene - 1})
                expect(scene >= 1 && Sprite::find(fmt::format("SP/PlayBackground/{}", half)),
                       fmt::format("background {} needs the sprites SP/PlayBackground/{} and {}", scene, 2 * scene - 2,
                                   2 * scene - 1));
        for (const std::string& code : level.RuleList) namesCharacter(castCodes_, code);
        if (level.Scene != Plat::mainSet) return;
        expect(level.MapInformationType >= 0 && level.MapInformationType <= Plat::hardLevel,
               "the kind of a level is 0, 1 (something new) or 2 (hard)");
        names(furnitureTable, level.furnitureunlock, -1);
        // The room is stored as text. If it is not a number it becomes 0, which is neither "none"
        // nor a row, and so it is reported instead of passing unnoticed.
        names(roomTable, tryParseInt(level.room).value_or(0), -1);
        namesDialogue(level.duibaiid);
        namesDialogue(level.Qianzhiduibaiid);
    }

    void checkLevels() {
        const auto check = [&](const std::shared_ptr<Plat>& level) { checkLevel(*level); };
        eachRow(levelTable, PlatUtils::MapLoad, check);
        eachRow("JiubaMap", PlatUtils::JiubaMapLoad, check);
        eachRow("PintuMap", PlatUtils::PintuMapLoad, check);
        eachRow("NewPlayerMovie", NewPlayerMovieUtils::MovieLoad,
                [&](const NewPlayerMovie& film) { names(levelTable, film.level); });
        // Maps each level to the failure count of its latest row. It lives outside the row check
        // so that it lasts from row to row.
        std::map<int, int> failuresBefore;
        eachRow("DongTaiNanDu", DongTaiNanDuConfigUtils::DongTaiNanDuLoad, [&](const DongTaiNanDuConfig& easing) {
            names(levelTable, easing.level);
            expect(easing.level >= firstEasedLevel && easing.level != jigsawLesson,
                   fmt::format("no level below {} and not the lesson {} gets kinder colours", firstEasedLevel,
                               jigsawLesson));
            // `try_emplace` leaves an existing entry alone, so `earlier` still holds the count of
            // the level's previous row.
            const auto [earlier, isFirst] = failuresBefore.try_emplace(easing.level, easing.failNum);
            // `exchange` stores the new count and returns the old one for the comparison. Counts
            // of 3, 5, 5 pass twice and fail on the third row. A level's rows need not be
            // adjacent.
            expect(isFirst || easing.failNum > std::exchange(earlier->second, easing.failNum),
                   "the rows of a level need more failures each");
            const List<std::string> weights = split(easing.info, ',');
            // A negative index means that no piece failed to parse. More than eight weights are
            // accepted, and an empty text skips the rule.
            const bool allNumbers = weights.indexIf([](const std::string& weight) { return !tryParseInt(weight); }) < 0;
            expect(easing.info.empty() || (weights.size() >= 8 && allNumbers), "eight whole weights are needed");
        });
        // Goes through `inTable` without counting lines, so a missing level is reported for the
        // table as a whole.
        inTable("MapGuide", [&] {
            for (const MapGuideInfo& guided : MapGuideInfoUtils::MapGuideInfoLoad()) names(levelTable, guided.Id);
        });
    }

    void checkRewards() {
        eachRow(rewardTable, RewardConfigUtils::RewardLoad, [&](const RewardConfig& reward) {
            expectIdInOrder(reward.id);
            // Slots up to `Energy` must be present, which makes nine. A shorter list than
            // `TimedReward` needs is fine: `amount` then gives 0, the "none" value of the next
            // line.
            expect(reward.Reward.hasIndex(static_cast<int>(RewardSlot::Energy)), "a reward needs nine amounts or more");
            names(timedTable, reward.amount(RewardSlot::TimedReward), 0);
        });
        eachRow(timedTable, TimeLimitedRewardConfigUtils::RewardLoad, [&](const TimeLimitedRewardConfig& timed) {
            expectIdInOrder(timed.id);
            // Index 7 must exist, hence eight entries; an entry written as "0" counts as one.
            expect(timed.Reward.hasIndex(timed.unlimitedEnergyEntry), "a timed reward needs eight entries");
        });
    }

    void checkRewardSources() {
        // There is no "none" value, so a goal without a reward, with the id 0, is a fault.
        const auto checkGoal = [&](const CountedGoal& goal) { names(rewardTable, goal.RewardId); };
        eachRow("Dailytasks", DailyTasksUtils::DailyTasksLoad, checkGoal);
        eachRow("Achievement", AchievementUtils::AchievementLoad, checkGoal);
        eachRow("DailySign_Seven", SevenSignUtils::SevenSignLoad,
                [&](const SevenSign& day) { names(rewardTable, day.AwardId); });
        eachRow("ZhuXianJinDu", ZhuXianJinDuConfigUtils::ZhuXianJinDuLoad, [&](const ZhuXianJinDuConfig& milestone) {
            names(levelTable, milestone.Index);
            names(rewardTable, milestone.ZhuXianJiangLi);
        });
        eachRow("ShouCai", ShouCaiConfigUtils::ShouCaiLoad, [&](const ShouCaiConfig& harvest) {
            names(roomTable, harvest.roomID);
            // "3", tab, "10" without a closing tab loads as an empty list, because the loader
            // leaves out the last cell; it fails here just as weights of only 0 do.
            expect(harvest.JiangLIList.indexIf([](int weight) { return weight > 0; }) >= 0,
                   "a harvest needs a positive weight, with a tab after it");
        });
        eachRow("DaoJuGouMai", DaoJuGaoMaiConfigUtils::DaoJuGouMaiLoad);
        eachRow("Mengxin", MengxinInfoUtils::MengxinLoad);
    }

    void checkChannels() {
        eachRow("qqkey", YiJianJiaQunInfoUtils::YiJianJiaQunInfoLoad);
        eachRow("TuJi", TujiInfoUtils::TujiLoad);
        for (const char* asset : {"VelloqPayChannel", "VelloqQudaoChannel", "H5GameUrl"}) {
            inTable(asset, [&] {
                // Each of these texts is one whole value, so even a line feed at the end is a
                // fault, whereas row tables need one.
                expect(tables::text(asset).find_first_of(" \t\r\n") == std::string::npos,
                       "a blank or a line break here would become part of the value");
            });
        }
    }

    /// The families of texts that features read when they need them.
    void checkByName(const std::string& name) {
        // Reads the raw rows, for families whose cells are checked here and not by a loader of
        // their own.
        const auto rows = [&] { return tables::rows(name); };
        if (name.starts_with("Duihua")) {
            // Passes on what follows the prefix: "12" for Duihua12.
            inTable(name, [&] { checkDialogue(name.substr(std::string_view("Duihua").size())); });
        } else if (name.starts_with("Scene_") || name.starts_with("Prop_")) {
            eachRow(name, rows, [&](const TableRow& tip) {
                // The results are dropped; the calls are there to throw on a bad cell. Such a
                // throw ends the check of this file at that row, while a failed `expect` lets it
                // go on.
                tip.integer(0);
                tip.integer(1);
                expect(!tip.text(2).empty(), "the tip has no text");
            });
        } else if (name.starts_with("RoomEffect")) {
            eachRow(name, rows, [](const TableRow& point) {
                point.decimal(0);
                point.decimal(1);
            });
        } else if (name.ends_with("Share")) {
            inTable(name, [&] {
                // Splits the text directly, so the piece after the last line feed counts too: a
                // closing line feed leaves an empty last line, which has no tab and is reported.
                for (const std::string& line : split(tables::text(name), '\n')) {
                    ++here_.line;
                    expect(contains(line, "\t"), "every line, the last too, needs a title, a tab and a description");
                }
            });
        }
    }

    // The lists of the script run in parallel, so one index picks the room, speaker, entrances and
    // exits of a line.
    void checkDialogue(const std::string& id) {
        const DialogueConfig script = DialogueConfigUtils::DialogueLoad(id);
        for (int i = 0; i < script.DuiBai.size(); ++i) {
            here_.line = i + 2;
            names(roomTable, script.Room[i]);
            if (script.NPC[i] != DialogueConfig::narrator) namesCharacter(castNames_, script.NPC[i]);
            for (const DialogueEntrance& entrance : script.Appear[i]) namesCharacter(castNames_, entrance.name);
            for (const std::string& leaver : script.Disappear[i]) namesCharacter(castNames_, leaver);
        }
        expectFinalLineFeed();
    }

    const TableFiles files_;
    ContentReport& report_;
    // Row counts of the tables that got through `eachRow`.
    std::map<std::string, int> rowCounts_;
    std::set<std::string> castNames_, castCodes_;
    List<Reference> references_;
    // Set by `inTable` and moved along by the row loops. `expect` and `names` read it, so they
    // must be called from within a table's step.
    Place here_;
};

const ContentCheck tableCheck("tables", [](ContentReport& report) { checkTables(content::sourceDir(), report); });

}  // namespace

// Files are keyed by name without extension, so the two folders share one set of names, and a
// later file replaces an earlier one of the same name.
TableFiles::TableFiles(const fs::path& contentDir) : contentDir_(contentDir) {
    Bundle::Texts texts;
    for (const char* folder : {"tables", "dialogue"}) {
        for (const fs::path& file : files::under(contentDir / folder)) {
            // Markdown files in these folders are not tables and must not enter the bundle.
            if (file.extension() == ".md") continue;
            files_[file.stem()] = file;
            texts[file.stem()] = files::read(file);
        }
    }
    // The swap is the last step: if reading a file throws, the destructor does not run, and the
    // current bundle has not been touched.
    gameBundle_ = std::exchange(GameTables::configurationAB, Bundle(texts));
}

// Puts the former bundle back, also when a check is left by an exception that is caught further
// up.
TableFiles::~TableFiles() {
    GameTables::configurationAB = gameBundle_;
}

// A table without a file gets the path where it would belong, such as tables/Scene.txt, so that
// its absence can be reported against a file.
fs::path TableFiles::pathOf(const std::string& table) const {
    const auto file = files_.find(table);
    return file == files_.end() ? contentDir_ / "tables" / (table + ".txt") : file->second;
}

void checkTables(const fs::path& contentDir, ContentReport& report) {
    // The checker is a temporary, so the former bundle is back in place before this function
    // returns.
    TableChecker(contentDir, report).run();
}
