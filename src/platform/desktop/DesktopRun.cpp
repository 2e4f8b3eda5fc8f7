#include "platform/desktop/DesktopRun.h"

#include "engine/assets/PageFile.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/window/Notice.h"

namespace {

constexpr const char* firstScene = "Boot";
/// What that scene draws before anything else.
constexpr const char* firstPicture = "Launch/sky";

void showTroubleWithSave() {
    if (const std::string notice = prefs::takeNotice(); !notice.empty()) showNotice(notice);
}

}  // namespace

DesktopRun::DesktopRun(const std::filesystem::path& dataDir, const std::string& serverUrl) {
    if (!dataDir.empty()) dataFolder::open(dataDir);
    network_.emplace(serverUrl);
}

DesktopRun::~DesktopRun() {
    scenes::clear();
    network_.reset();
    if (dataFolder::isOpen()) dataFolder::close();
}

void DesktopRun::readAheadFirstPicture() {
    // The sky fills the window behind the launch, at full size on a window of the usual size or larger. On a smaller
    // one a smaller level is drawn, and this goes unused.
    if (const Sprite sky = Sprite::find(firstPicture)) pagefile::readAhead(sky.page().file, 0);
}

void DesktopRun::loadFirstScene() {
    host_.announce();
    scenes::load(firstScene);
    [[maybe_unused]] static const bool hooked = frame::addHook(frame::Phase::BetweenFrames, showTroubleWithSave);
}
