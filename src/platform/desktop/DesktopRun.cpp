#include "platform/desktop/DesktopRun.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/window/Notice.h"

namespace {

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

void DesktopRun::loadFirstScene() {
    host_.announce();
    scenes::load("Boot");
    [[maybe_unused]] static const bool hooked = frame::addHook(frame::Phase::BetweenFrames, showTroubleWithSave);
}
