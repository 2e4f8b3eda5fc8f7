#include "board/level/LevelCheck.h"

#include <map>
#include <set>

#include "board/level/LevelSource.h"
#include "board/level/LevelText.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"

namespace fs = std::filesystem;

namespace {

using Check = std::function<void(const LevelFile&, const fs::path&)>;

/// Each folder of a set is a level, and holds the level file of its own name.
void checkSet(ContentReport& report, const fs::path& folder, const Check& check) {
    std::map<std::string, fs::path> fileOfText;
    std::set<std::string> levels;
    for (const fs::path& file : files::under(folder, ".txt")) {
        fileOfText[file.stem()] = file;
        if (file.parent_path() != folder) levels.insert(*file.lexically_relative(folder).begin());
    }

    const Bundle texts = LevelSource::fromFolder(folder);
    for (const std::string& name : levels) {
        try {
            const LevelFile level = LevelFile::read(texts, name);
            check(level, fileOfText[name]);
        } catch (const LevelError& error) {
            const auto file = fileOfText.find(error.text);
            report.fault(file != fileOfText.end() ? file->second : folder / name, error.line, error.what());
        }
    }
}

/// What the reader accepts, but play cannot make good.
List<std::string> faultsOf(const ChildMap& board, bool hasOwnGoal) {
    List<std::string> faults;
    if (hasOwnGoal && board.Type == GameMode::Clear && (board.info.empty() || board.info.size() > 3))
        faults.add("needs one to three goals");

    int weights = 0;
    for (int weight : board.JewelTypeProportion) weights += weight;
    if (weights > 100) faults.add("has weights that sum to more than 100, so the last are never drawn");

    for (GridPos pos : allSquares) {
        if (board.CellMap(pos).Type == CellCodes::Hole && board.JewelMap(pos).Type != PieceCode::None)
            faults.add(fmt::format("has a piece over the hole at ({}, {})", pos.x, pos.y));
    }
    return faults;
}

const ContentCheck levelCheck("levels", [](ContentReport& report) {
    forEachLevel(report, [&](const LevelFile& level, const fs::path& file) {
        for (const auto& [name, board] : level.boards) {
            const bool hasOwnGoal = level.jigsawSet.empty() || board.get() == &level.first();
            for (const std::string& fault : faultsOf(*board, hasOwnGoal))
                report.fault(file, 0, fmt::format("board \"{}\" {}", name, fault));
        }
    });
});

}  // namespace

void forEachLevel(ContentReport& report, const Check& check) {
    for (const char* set : {"main", "bar", "jigsaw"}) checkSet(report, content::sourceDir() / "levels" / set, check);
}
