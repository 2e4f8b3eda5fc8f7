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

/// The run that has loaded its first scene. A notice waits for it; a test binary holds many runs in turn, and one
/// that has ended takes no notice meant for whoever reads them next.
const DesktopRun* showing = nullptr;

void showTroubleWithSave() {
    if (!showing) return;
    if (const std::string notice = prefs::takeNotice(); !notice.empty()) showNotice(notice);
}
const bool hooked = frame::addHook(frame::Phase::BetweenFrames, showTroubleWithSave);

}  // namespace

DesktopRun::DesktopRun(const std::filesystem::path& dataDir, const std::string& serverUrl) {
    if (!dataDir.empty()) dataFolder::open(dataDir);
    network_.emplace(serverUrl);
}

DesktopRun::~DesktopRun() {
    if (showing == this) showing = nullptr;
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
    showing = this;
}
