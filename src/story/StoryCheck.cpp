/*
 * Plays the story tables through in order and reports where their rows contradict each other.
 * `checkStory` runs the table check first and goes on only if that finds nothing, since the
 * lookups here take ids as valid. `StoryChecker::run` then walks the tasks, collecting in
 * `before_` what must be done before each one and in `earned_` the furniture given. Dialogues are
 * played against the first, and the regions are compared with the second after the walk.
 */
#include "story/StoryCheck.h"

#include <set>

#include "core/tables/DialogueConfig.h"
#include "core/tables/StoryTables.h"
#include "core/tables/TableCheck.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Text.h"
#include "engine/render/TextLayout.h"
#include "home/figures/HouseFigure.h"
#include "story/dialogue/TaskDuihuaCtrl.h"
#include "story/effects/TaskEffects.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* taskTable = "TaskAnalysis";
constexpr int linesInTheBox = 2;

/// As the dialogue box breaks it.
int lineCount(const std::string& text, int width) {
    return static_cast<int>(split(breakIntoLines(text, width), '\n').size());
}

/// How the narration names a figure of the cast: a line that names one shows something that must be on stage.
constexpr std::pair<std::string_view, std::string_view> narratedFigures[] = {{"小狗", "Dovvik"}};

// Good for one `run`: `earned_` is kept, so a second would report furniture as given twice. The
// files and the report are held by reference and must outlive the checker.
class StoryChecker {
public:
    StoryChecker(const TableFiles& files, ContentReport& report) : files_(files), report_(report) {}

    void run() {
        for (const TaskAnalysis& task : tasks_) checkTask(task);
        checkFurniture();
        for (const RegionConfig& region : RegionConfigUtils::RegionLoad())
            for (int id : region.furniturename)
                expect(earned_.contains(id), "RegionConfig", region.id, fmt::format("no task gives furniture {}", id));
    }

private:
    void expect(bool holds, const std::string& table, int line, std::string_view message) {
        if (!holds) report_.fault(files_.pathOf(table), line, message);
    }

    void checkTask(const TaskAnalysis& task) {
        const auto require = [&](bool holds, std::string_view message) { expect(holds, taskTable, task.Id, message); };
        // The reference stays valid while `before_[id]` adds entries below, as a `std::map` does
        // not move its elements.
        std::set<int>& earlier = before_[task.Id];
        for (int id : task.task) {
            // Only task 1 may have -1. Task 5 may follow 3, but naming 5 or 7 is reported and then
            // skipped, so that its set is not built from a later row.
            require(id == -1 ? task.Id == 1 : id < task.Id, "every task but the first must follow from earlier rows");
            if (id == -1 || id >= task.Id) continue;
            // Whole chains are gathered: if 4 follows 3 and 3 follows 2, task 4 gets 3 and
            // everything 3 had, 2 included. This needs the rows in ascending order.
            earlier.insert(id);
            earlier.insert(before_[id].begin(), before_[id].end());
        }
        require(TaskEffects::isEffect(task.effect), fmt::format("there is no effect \"{}\"", task.effect));
        require(static_cast<bool>(Sprite::find("Mission/" + task.IconPath)),
                "there is no sprite Mission/" + task.IconPath);

        const RoomConfig& room = rooms_[task.RoomId - 1];
        // Comparing the two conditions catches both mistakes: a task with the effect that the room
        // does not name, and a task that the room names without the effect.
        require((task.effect == "开锁") == (room.KaisuoTaskID == task.Id),
                "the Room table names another unlocking task");
        require((task.effect == "打扫") == (room.DasaoTaskID == task.Id), "the Room table names another cleaning task");
        if (room.DasaoTaskID == task.Id)
            report_.attempt(files_.pathOf(taskTable), task.Id, [&] { TaskEffects::cleaningPath(room.Id); });
        if (task.FurnitureId != -1) {
            // A piece's `roomid` counts skins from 1, not rooms; the skin's `roonid` leads to the
            // room.
            const RoomSkin& skin = skins_[furniture_[task.FurnitureId - 1].roomid - 1];
            require(skin.roonid == room.Id && skin.skinsort == RoomSkin::baseSort,
                    "its furniture is not in the base skin of its room");
            require(room.DasaoTaskID == 0 || earlier.contains(room.DasaoTaskID), "its room may not be clean yet");
            require(earned_.insert(task.FurnitureId).second, "an earlier task gives the same furniture");
        }

        // A copy, so the task's own id does not get into `before_`. A figure whose `level` is this
        // task may appear in the end dialogue but not in the start one.
        std::set<int> finished = earlier;
        checkDialogue(task.Start_Dialogue, finished);
        finished.insert(task.Id);
        checkDialogue(task.End_Dialogue, finished);
    }

    bool hasJoined(const std::string& name, const std::set<int>& finished) const {
        const int row = cast_.indexIf([&](const JueseInfo& role) { return role.name == name; });
        // `level` is the task that brings the figure in, or 0 for one there from the start. Row 0,
        // the narrator, does not count as having joined.
        return row > 0 && (cast_[row].level == 0 || finished.contains(cast_[row].level));
    }

    void checkDialogue(int id, const std::set<int>& finished) {
        if (id == -1) return;
        const DialogueConfig script = DialogueConfigUtils::DialogueLoad(toText(id));
        std::set<std::string> onStage;
        for (int i = 0; i < script.DuiBai.size(); ++i) {
            const auto require = [&](bool holds, std::string_view message) {
                expect(holds, "Duihua" + toText(id), i + 2, message);
            };
            // Entrances come before the speaker's check and exits after it, so a figure may
            // appear, speak and leave on one line.
            for (const DialogueEntrance& entrance : script.Appear[i]) {
                require(hasJoined(entrance.name, finished), entrance.name + " may not have joined the house yet");
                require(onStage.insert(entrance.name).second, entrance.name + " is on stage already");
            }
            const bool isNarration = script.NPC[i] == DialogueConfig::narrator;
            const int width = isNarration ? TaskDuihuaCtrl::narrationWidth : TaskDuihuaCtrl::speechWidth;
            require(isNarration || onStage.contains(script.NPC[i]), script.NPC[i] + " speaks without having appeared");
            require(lineCount(script.DuiBai[i], width) <= linesInTheBox, "the text does not fit the box");
            for (const auto& [words, figure] : narratedFigures)
                require(!isNarration || !contains(script.DuiBai[i], words) || onStage.contains(std::string(figure)),
                        fmt::format("the narration tells of {}, who is not on stage", words));
            require(script.Animation[i] >= 0 && script.Animation[i] <= HouseFigure::walk, "there is no such mood");
            for (const std::string& leaver : script.Disappear[i])
                require(onStage.erase(leaver) == 1, leaver + " leaves without having appeared");
        }
    }

    void checkFurniture() {
        std::set<std::string> names;
        for (const Furniture& piece : furniture_)
            expect(names.insert(piece.Name).second, "Furniture", piece.Id, "an earlier piece has this name");
        // Parts are reported by their place in the table, counted from 1.
        int line = 0;
        for (const FurnitureZujian& part : FurnitureZujianUtils::FurnitureZujianLoad()) {
            // A part named `x` needs Furniture/x1 and the sprite named in `tihuanqianjiaju`;
            // Jiaju/x1 is needed only if its piece is for sale.
            List<std::string> sprites{"Furniture/" + part.Name + "1", "Furniture/" + part.tihuanqianjiaju};
            if (furniture_[part.FurnitureId - 1].costtype != Furniture::notForSale)
                sprites.add("Jiaju/" + part.Name + "1");
            ++line;
            for (const std::string& sprite : sprites)
                expect(static_cast<bool>(Sprite::find(sprite)), "FurnitureZujian", line,
                       "there is no sprite " + sprite);
        }
    }

    const TableFiles& files_;
    ContentReport& report_;
    const List<TaskAnalysis> tasks_ = TaskAnalysisUtils::TaskAnalysisLoad();
    const List<RoomConfig> rooms_ = RoomConfigUtils::RoomLoad();
    const List<RoomSkin> skins_ = RoomSkinUtils::RoomSkinLoad();
    const List<Furniture> furniture_ = FurnitureUtils::FurnitureLoad();
    const List<JueseInfo> cast_ = JueseInfoUtils::JueseLoad();
    /// For each task, all that are surely done before it opens.
    std::map<int, std::set<int>> before_;
    std::set<int> earned_;
};

const ContentCheck storyCheck("story", [](ContentReport& report) { checkStory(content::sourceDir(), report); });

}  // namespace

void checkStory(const fs::path& contentDir, ContentReport& report) {
    // Malformed rows and ids that name nothing are the table check's to report, and would only mislead here.
    ContentReport tableFaults;
    // Table faults go into a report of their own, so stopping here leaves `report` as it was.
    checkTables(contentDir, tableFaults);
    if (!tableFaults.faults().empty()) return;
    const TableFiles files(contentDir);
    StoryChecker(files, report).run();
}
