/*
 * Passes help texts, countdowns and the shared help pop-up between the activity list, the activity
 * centre and the theme-room panels, keeping no state of its own.
 */
#include "social/themerooms/ThemeRoomHelp.h"

#include "core/screen/PanelMotion.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/ZhuTiWuCountDown.h"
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
    // The loop does not stop at a match, so if two entries share type and id, the later one's text
    // wins.
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        if (act.ActivityType == ThemeRoomData::activityType && act.id == activityId) content = act.Content;
    return content;
}

std::string lastDispatchedContent() {
    return Protocal::actpintu.Content;
}

void startCountDown(const Ref<Object>& label, DateTime end) {
    Ref<ZhuTiWuCountDown> countdown = label->get<ZhuTiWuCountDown>();
    // One counter per label: a second call reuses it with the new end instead of adding another.
    if (!countdown) countdown = label->add<ZhuTiWuCountDown>();
    countdown->type = ZhuTiWuCountDown::EndDate;
    countdown->endTime = end;
    label->setActive(true);
}

void open(const std::string& text, std::function<void()> back) {
    home().centre().huodonghelpopen(text);
    // The scene's own action of "Quit" goes too: it would lead back to the centre.
    Event<>& onQuit = home().centre().helpQuit()->require<Button>()->onClick;
    // This also drops the `back` of an earlier call, so a press runs the latest one, which has to
    // close the pop-up itself.
    onQuit.removeAllListeners();
    onQuit.addListener(std::move(back));
}

void close() {
    panels::hide(helpPanel());
}

}  // namespace ThemeRoomHelp
