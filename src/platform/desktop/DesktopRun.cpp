#include "platform/desktop/DesktopRun.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/window/Notice.h"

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
    if (const std::string notice = prefs::takeDamageNotice(); !notice.empty()) showNotice(notice);
}
