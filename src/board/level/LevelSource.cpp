/*
 * Finds the bundle that level texts are read from. A replacement given to use() outranks the
 * others, then comes the loaded bundle of the set, then a packaged one that is opened on first
 * need and kept by name. When no set is named, the controller's flags pick it, and the bar flag is
 * tested before the jigsaw flag.
 */
#include "board/level/LevelSource.h"

#include <map>

#include "core/tables/LevelTables.h"
#include "engine/assets/Files.h"
#include "engine/base/Statics.h"
#include "net/update/InstalledContent.h"
#include "play/GameController.h"

namespace {

Bundle replacement;
const statics::Reset resetReplacement(statics::Order::Features, [] { replacement = {}; });

}  // namespace

Bundle LevelSource::bundle() {
    return bundleOf(GameController::is_Bar ? Plat::barSet : GameController::is_Pintu ? Plat::jigsawSet : Plat::mainSet);
}

Bundle LevelSource::bundleOf(int levelSet) {
    if (replacement) return replacement;
    // Any value other than the main or the bar set selects the jigsaw levels.
    const char* name = levelSet == Plat::mainSet ? "map" : levelSet == Plat::barSet ? "jiubamaps" : "pintumaps";
    const ContentBundle& levels = *ContentBundle::find(name);
    if (*levels.loaded) return *levels.loaded;
    // Tests and tools enter levels without the launch, which loads the bundles. They read the packaged one once.
    static std::map<std::string, Bundle> packaged;
    Bundle& bundle = packaged[name];
    if (!bundle) bundle = Bundle::open(levels.packagedFile());
    return bundle;
}

void LevelSource::use(Bundle texts) {
    replacement = std::move(texts);
}

// The key is the file's stem, so of files with equal stems the one read last remains.
Bundle LevelSource::fromFolder(const std::filesystem::path& folder) {
    Bundle::Texts texts;
    for (const auto& file : files::under(folder, ".txt")) texts[file.stem()] = files::read(file);
    return Bundle(texts);
}

namespace {

const statics::Reset resetLevelSourceState(statics::Order::Features, statics::restore(replacement));

}  // namespace
