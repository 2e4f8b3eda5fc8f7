#include "platform/desktop/DesktopRun.h"

#include "engine/base/Pending.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/window/Notice.h"

DesktopRun::DesktopRun(const std::filesystem::path& dataDir, [[maybe_unused]] const std::string& serverUrl) {
    if (!dataDir.empty()) dataFolder::open(dataDir);
    PENDING("Network.Network");  // serverUrl; keep it until after scenes::clear()
}

DesktopRun::~DesktopRun() {
    scenes::clear();
    if (dataFolder::isOpen()) dataFolder::close();
}

void DesktopRun::loadFirstScene() {
    scenes::load("Boot");
    if (const std::string notice = prefs::takeDamageNotice(); !notice.empty()) showNotice(notice);
}
