#include "board/level/LevelSource.h"

#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Pending.h"
#include "play/GameController.h"

namespace {

Bundle replacement;

}  // namespace

Bundle LevelSource::bundle() {
    if (replacement) return replacement;
    PENDING("DataBaseLoad.mapAB");  // With jiubamapAB and pintumapAB: the updated bundles come before the packaged.
    const char* file = GameController::is_Bar     ? "JiubaMaps/jiubamaps"
                       : GameController::is_Pintu ? "PintuMaps/pintumaps"
                                                  : "Maps/map";
    return Bundle::open(content::packagedDir() / file);
}

void LevelSource::use(Bundle texts) {
    replacement = std::move(texts);
}

Bundle LevelSource::fromFolder(const std::filesystem::path& folder) {
    Bundle::Texts texts;
    for (const auto& file : files::under(folder, ".txt")) texts[file.stem()] = files::read(file);
    return Bundle(texts);
}
