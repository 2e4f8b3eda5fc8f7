/*
 * Keeps the bundles in the data folder and the version file that describes them in step. `seed`
 * copies the packaged content in when the installed one is incomplete or older, and `installPatch`
 * moves downloaded bundles in after checking them. Both write the version file last, since its
 * digests decide what `isUpToDate` and `changedIn` report later. The table of bundles supplies the
 * names, folders and `DataBaseLoad` statics that the rest works from.
 */
#include "net/update/InstalledContent.h"

#include <map>
#include <utility>

#include "board/level/LevelFile.h"
#include "core/tables/GameTables.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "platform/DataBaseLoad.h"

namespace fs = std::filesystem;

// The names double as file names and as keys into the digests of a version file, so they must
// match what the server publishes. The entries point at statics, and callers keep pointers to the
// entries, which stay valid because the array is static.
const std::array<ContentBundle, 4>& ContentBundle::all() {
    static const std::array<ContentBundle, 4> bundles = {{
        {"configuration", "Configuration", &DataBaseLoad::is_Configuration, &DataBaseLoad::configurationAB},
        {"map", "Maps", &DataBaseLoad::is_Map, &DataBaseLoad::mapAB},
        {"jiubamaps", "JiubaMaps", &DataBaseLoad::is_JiubaMaps, &DataBaseLoad::jiubamapAB},
        {"pintumaps", "PintuMaps", &DataBaseLoad::is_PintuMaps, &DataBaseLoad::pintumapAB},
    }};
    return bundles;
}

const ContentBundle* ContentBundle::find(std::string_view name) {
    for (const ContentBundle& bundle : all())
        if (name == bundle.name) return &bundle;
    return nullptr;
}

fs::path ContentBundle::packagedFile() const {
    return content::packagedDir() / folder / name;
}

fs::path ContentBundle::installedFile() const {
    return dataFolder::path() / folder / name;
}

fs::path ContentBundle::downloadedFile() const {
    return installedContent::downloadFolder() / name;
}

namespace installedContent {
namespace {

fs::path installedVersionPath() {
    return dataFolder::path() / "Version" / content::versionFile;
}

VersionFile packagedVersionFile() {
    const fs::path path = content::packagedDir() / content::versionFile;
    const auto file = VersionFile::read(path);
    if (!file) fail("{} is missing or damaged: run orchard-content pack", path.string());
    return *file;
}

// Installed 1.5.1 over packaged 1.5.0 stays, 1.4.9 is replaced, and 1.5.0 stays only if its
// digests equal the packaged ones. Bundles are checked for presence only; their bytes are not
// hashed here.
bool isUpToDate() {
    const auto installed = VersionFile::read(installedVersionPath());
    if (!installed) return false;
    for (const ContentBundle& bundle : ContentBundle::all())
        if (!fs::is_regular_file(bundle.installedFile())) return false;
    const VersionFile packaged = packagedVersionFile();
    // A rebuild may change the content without changing its number.
    return installed->version == packaged.version ? installed->digests == packaged.digests
                                                  : installed->version > packaged.version;
}

/// Reads a release as the launch and the levels will: every table, and every level file that the tables name.
/// A digest only says that the server sent what it meant to; this says that the game can play it.
void checkItLoads(const std::map<std::string, Bundle>& opened) {
    // A bundle that the patch leaves alone is opened from the data folder, so new maps are tried
    // against the configuration they will be played with.
    const auto bundleNamed = [&](const std::string& name) {
        const auto found = opened.find(name);
        return found != opened.end() ? found->second : Bundle::open(ContentBundle::find(name)->installedFile());
    };
    // The table loaders read from this static, so the candidate takes its place during the check.
    // Both ways out put the old bundle back. If opening the candidate throws, the static has not
    // been touched yet.
    const Bundle inUse = std::exchange(GameTables::configurationAB, bundleNamed("configuration"));
    try {
        GameTables::loadLaunchTables();
        GameTables::loadHomeTables();
        const std::pair<const char*, const LevelSet*> sets[] = {{"map", &GameTables::MyData},
                                                                {"jiubamaps", &GameTables::MyJiubaMap},
                                                                {"pintumaps", &GameTables::MyPintuMap}};
        for (const auto& [name, levels] : sets) {
            if (!opened.contains(name)) continue;
            for (const auto& level : *levels) LevelFile::read(opened.at(name), level->Name);
        }
    } catch (const std::exception& failure) {
        GameTables::configurationAB = inUse;
        fail("the release does not load: {}", failure.what());
    }
    GameTables::configurationAB = inUse;
}

}  // namespace

fs::path downloadFolder() {
    return dataFolder::path() / "Download";
}

VersionFile versionFile() {
    const auto installed = VersionFile::read(installedVersionPath());
    return installed ? *installed : packagedVersionFile();
}

void seed() {
    if (!isUpToDate()) installPackaged();
}

void installPackaged() {
    // Read before anything is deleted, so a damaged packaged version file throws while the
    // installed content is still whole.
    const VersionFile packaged = packagedVersionFile();
    // Gone first and written last, so that an interrupted copy is begun again.
    fs::remove(installedVersionPath());
    for (const ContentBundle& bundle : ContentBundle::all())
        files::write(bundle.installedFile(), files::read(bundle.packagedFile()));
    files::write(installedVersionPath(), packaged.text);
}

// A bundle that the published file does not list is never reported as changed, so a patch may name
// just some of the four.
List<const ContentBundle*> changedIn(const VersionFile& published) {
    const VersionFile installed = versionFile();
    List<const ContentBundle*> changed;
    for (const ContentBundle& bundle : ContentBundle::all())
        if (published.digests.contains(bundle.name) &&
            published.digestOf(bundle.name) != installed.digestOf(bundle.name))
            changed.add(&bundle);
    return changed;
}

void installPatch(const VersionFile& published, Version version) {
    const List<const ContentBundle*> changed = changedIn(published);
    std::map<std::string, Bundle> opened;
    for (const ContentBundle* bundle : changed) {
        // `VersionFile::read` stores digests in upper case, so the computed one is raised to
        // match.
        if (toUpper(crypto::md5Hex(files::read(bundle->downloadedFile()))) != published.digestOf(bundle->name))
            fail("the downloaded bundle {} does not match its digest", bundle->name);
        opened[bundle->name] = Bundle::open(bundle->downloadedFile());
    }
    // With nothing changed there is nothing to try, but the version file below is still written,
    // so the new number takes effect.
    if (!changed.empty()) checkItLoads(opened);
    // The moves start only after every bundle has passed, so a bad one leaves the installed set as
    // it was. Both folders lie under the data folder.
    for (const ContentBundle* bundle : changed) fs::rename(bundle->downloadedFile(), bundle->installedFile());
    // The stored text keeps the published digests but carries the number passed in: published
    // 1.5.2 installed as 1.5.0 is recorded as 1.5.0.
    files::write(installedVersionPath(), replace(published.text, published.version.text(), version.text()));
}

}  // namespace installedContent
