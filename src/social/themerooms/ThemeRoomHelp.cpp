#include "social/themerooms/ThemeRoomHelp.h"

#include "engine/base/Pending.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "platform/DataBaseLoad.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"

namespace ThemeRoomHelp {
namespace {

Ref<Object> helpPanel() {
    return inScene<ThemeRoomCarousel>().huodonghelp;
}

}  // namespace

std::string contentOf(int activityId) {
    std::string content;
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        if (act.ActivityType == ThemeRoomData::activityType && act.id == activityId) content = act.Content;
    return content;
}

std::string lastDispatchedContent() {
    return Protocal::actpintu.Content;
}

void startCountDown(const Ref<Object>& /*label*/, DateTime /*end*/) {
    PENDING("ZhuTiWuCountDown");  // type 1, ending at `end`
}

void open(const std::string& text, std::function<void()> back) {
    const Ref<Object> help = helpPanel();
    help->at<Text>("Text")->text = text;
    home().TanChuKuangOpenAnim(help);
    Event<>& onQuit = help->at<Button>("Close")->onClick;
    onQuit.removeAllListeners();
    onQuit.addListener(std::move(back));
}

void close() {
    helpPanel()->setActive(false);
}

}  // namespace ThemeRoomHelp
