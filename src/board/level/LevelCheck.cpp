/*
 * Reads the levels of three sets and passes those that parse to a check. `checkSet` makes one
 * bundle of a whole set's texts, since a level names others. `LevelError` is caught per level, so
 * one bad level does not end the run.
 */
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
            // The error names the text at fault, which may not be the level's own file. If no file
            // has that name, as when a text is absent, the path of the level's folder is reported.
            const auto file = fileOfText.find(error.text);
            report.fault(file != fileOfText.end() ? file->second : folder / name, error.line, error.what());
        }
    }
}

}  // namespace

void forEachLevel(ContentReport& report, const Check& check) {
    for (const char* set : {"main", "bar", "jigsaw"}) checkSet(report, content::sourceDir() / "levels" / set, check);
}
