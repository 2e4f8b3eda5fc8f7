#include "social/themerooms/ThemeRoomHelp.h"

#include "engine/base/Pending.h"
#include "engine/scene/Object.h"

namespace ThemeRoomHelp {

std::string contentOf(int /*activityId*/) {
    PENDING("DataBaseLoad.ActivityList");  // the Content of the last type-15 entry with that id
    return {};
}

std::string lastDispatchedContent() {
    PENDING("Protocal.actpintu");  // its Content
    return {};
}

void startCountDown(const Ref<Object>& /*label*/, DateTime /*end*/) {
    PENDING("ZhuTiWuCountDown");  // type 1, ending at `end`
}

void open(const std::string& /*text*/, std::function<void()> /*back*/) {
    PENDING("CameraMovement.huodonghelp");  // its text, and "MailBack/Quit" bound to `back`
}

void close() {
    PENDING("CameraMovement.huodonghelp");  // hidden
}

}  // namespace ThemeRoomHelp
