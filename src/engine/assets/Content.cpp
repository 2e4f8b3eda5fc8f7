/*
 * Locates the source and baked folders and serves the texts in them. Both paths and an index of
 * text files share one static record; the index is built at first use and maps folded paths to
 * files. Setting either folder or a reset drops it, and files added while it stands are not found
 * until then.
 */
#include "engine/assets/Content.h"

#include <map>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"

namespace fs = std::filesystem;

namespace content {
namespace {

/// Programs lie in bin/ and their data in share/. In a build folder, content/ there is a link to the sources.
fs::path sharedFolder(std::string_view name) {
    // The link names the running program, so the working directory does not matter. The weak form
    // accepts a folder that does not exist.
    return fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / "../share/orchard-house" / name);
}

struct Folders {
    fs::path source = sharedFolder("content");
    fs::path baked = sharedFolder("baked");
    std::optional<std::map<std::string, fs::path>> texts;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

// A fresh record runs the default initialisers again, so folders chosen through the setters are
// forgotten too.
const statics::Reset resetFolders(statics::Order::Engine, [] { folders() = {}; });

const std::map<std::string, fs::path>& textFiles() {
    auto& texts = folders().texts;
    if (!texts) {
        texts.emplace();
        const fs::path root = sourceDir() / "texts";
        for (const fs::path& file : files::under(root))
            texts->emplace(foldCase(file.lexically_relative(root).replace_extension().string()), file);
        // Added last, so a file of that name under texts/ takes precedence.
        texts->emplace(foldCase(fs::path(versionFile).stem().string()), packagedDir() / versionFile);
    }
    return *texts;
}

}  // namespace

const fs::path& sourceDir() {
    return folders().source;
}

void setSourceDir(const fs::path& folder) {
    folders().source = fs::weakly_canonical(fs::absolute(folder));
    folders().texts.reset();
}

const fs::path& bakedDir() {
    return folders().baked;
}

void setBakedDir(const fs::path& folder) {
    folders().baked = fs::weakly_canonical(fs::absolute(folder));
    // The index holds the version file's path, which lies in the baked folder.
    folders().texts.reset();
}

fs::path packagedDir() {
    return bakedDir() / "packaged";
}

std::optional<std::string> findText(std::string_view path) {
    const auto found = textFiles().find(foldCase(path));
    // The version file is indexed without a look at the disk, and other files may have gone since.
    if (found == textFiles().end() || !fs::exists(found->second)) return std::nullopt;
    return files::read(found->second);
}

std::string loadText(std::string_view path) {
    const auto text = findText(path);
    if (!text) logs::error("there is no text \"{}\"", path);
    return text.value_or("");
}

List<NamedText> loadTexts(std::string_view folder) {
    std::string prefix = foldCase(folder);
    // The slash keeps "levels" from matching "levels2/one".
    if (!prefix.ends_with('/')) prefix += '/';
    List<NamedText> texts;
    for (const auto& [path, file] : textFiles())
        if (path.starts_with(prefix)) texts.add({file.stem(), files::read(file)});
    return texts;
}

std::string foldCase(std::string_view path) {
    std::string folded(path);
    for (char& letter : folded)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return folded;
}

std::string readIndex(std::string_view name) {
    const fs::path file = bakedDir() / name;
    if (!fs::exists(file)) fail("{} is missing: run orchard-content bake", file.string());
    return files::read(file);
}

}  // namespace content
