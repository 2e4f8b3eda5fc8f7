/*
 * Packs text files into bundles and writes the version file that lists the updatable ones with
 * their digests. The content folders are gathered by file name, while the sprite album is drawn
 * from the index that baking art has left behind. Copying a release relies on a finished packing
 * and takes the same table of bundles, so the list and the copied files agree.
 */
#include "content/Packer.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/Bundle.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"

namespace fs = std::filesystem;

namespace baking {
namespace {

struct UpdatableBundle {
    fs::path file;
    std::vector<std::string> folders;
};

/// In the order of the version file.
const UpdatableBundle updatableBundles[] = {
    {"Maps/map", {"levels/main"}},
    {"Configuration/configuration", {"tables", "dialogue"}},
    {"JiubaMaps/jiubamaps", {"levels/bar"}},
    {"PintuMaps/pintumaps", {"levels/jigsaw"}},
};

Bundle::Texts gather(const fs::path& root, const std::vector<std::string>& folders, ContentReport& report) {
    Bundle::Texts texts;
    std::map<std::string, fs::path> sources;
    for (const std::string& folder : folders)
        for (const fs::path& file : files::under(root / folder)) {
            if (file.extension() == ".md") continue;
            if (const auto [other, added] = sources.emplace(file.stem(), file); added)
                texts[file.stem()] = files::read(file);
            else
                report.fault(file, 0, fmt::format("{} has the same name in its bundle", other->second.string()));
        }
    return texts;
}

/// One text for each atlas, with a line for each of its sprites.
Bundle::Texts album(const fs::path& spriteIndex) {
    Bundle::Texts atlases;
    std::istringstream index(files::read(spriteIndex));
    for (std::string line; std::getline(index, line);) {
        std::istringstream cells(line);
        std::string kind, atlas, name;
        // Only the first three cells, parted by tabs, are read; names may therefore hold blanks.
        // Lines of another kind, such as those for pages, are passed over.
        for (std::string* cell : {&kind, &atlas, &name}) std::getline(cells, *cell, '\t');
        if (kind == "sprite") atlases[atlas] += name + '\n';
    }
    return atlases;
}

std::string readVersion(const fs::path& file) {
    const auto words = wordsOf(files::read(file));
    const std::string version = words.size() == 1 ? words[0] : "";
    std::string parts = version;
    std::replace(parts.begin(), parts.end(), '.', ' ');
    // The tests need each other: 1..2.3 has three numbers but too many dots, and 1.2. has two dots
    // but only two numbers. A file with no word or several has left the version empty, which fails
    // as well.
    if (version.find_first_not_of("0123456789.") != version.npos || wordsOf(parts).size() != 3 ||
        std::count(version.begin(), version.end(), '.') != 2)
        fail("a version is three whole numbers joined by dots");
    return version;
}

}  // namespace

void packBundles(const Workshop& workshop, ContentReport& report) {
    const fs::path packaged = workshop.baked / "packaged", versionSource = workshop.source / "version.txt";
    std::string version;
    // Read first, so that a bad version stops the packing before anything is written.
    if (!report.attempt(versionSource, 1, [&] { version = readVersion(versionSource); })) return;

    std::string versionFile =
        fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ver version=\"{}\">\n", version);
    for (const UpdatableBundle& bundle : updatableBundles) {
        const std::string bytes = Bundle::encode(gather(workshop.source, bundle.folders, report));
        files::write(packaged / bundle.file, bytes);
        // The digest is taken from the encoded bytes just as they are written. Only the file name
        // is listed, because copyRelease drops the folders.
        versionFile += fmt::format("  <file Name=\"{}\" Md5=\"{}\" />\n", bundle.file.filename().string(),
                                   hexDigest("MD5", bytes));
    }
    files::write(packaged / content::versionFile, versionFile + "</Ver>\n");

    const fs::path small = workshop.source / "packaged";
    std::set<fs::path> smallBundles;
    // Each folder that directly holds a file becomes one bundle at the same relative path:
    // packaged/A/b/x.txt goes into the bundle A/b. The set keeps a folder with several files from
    // being packed more than once.
    for (const fs::path& file : files::under(small)) smallBundles.insert(file.parent_path().lexically_relative(small));
    for (const fs::path& bundle : smallBundles)
        files::write(packaged / bundle, Bundle::encode(gather(small, {bundle}, report)));
    files::write(packaged / "Tuji/tujipres", Bundle::encode(album(workshop.baked / content::spriteIndex)));
}

void copyRelease(const Workshop& workshop, const fs::path& folder) {
    const fs::path packaged = workshop.baked / "packaged";
    fs::create_directories(folder);
    // Overwriting is asked for because copy_file otherwise fails on the files of an earlier
    // release. The version file follows after the bundles that it lists.
    for (const UpdatableBundle& bundle : updatableBundles)
        fs::copy_file(packaged / bundle.file, folder / bundle.file.filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(packaged / content::versionFile, folder / content::versionFile, fs::copy_options::overwrite_existing);
}

}  // namespace baking
