/*
 * Begins the crash watch, moves on to "HomeScene" and takes in the host's channel report.
 * LoadWaiting starts the watch in onCreate and loads the scene in onStart, so the watch is already
 * running when the scene change is requested.
 */
#include "platform/launch/Boot.h"

#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "platform/analytics/Reports.h"

COMPONENT(LoadWaiting) {}

COMPONENT(MovieObj) {
    FIELD(videoToPlay);
}

void LoadWaiting::onCreate() {
    reports::watchForCrashes();
}

void LoadWaiting::onStart() {
    scenes::load("HomeScene");
}

void GameInit::GetChannelInfo(const std::string& code) {
    logs::info("Velloq初始化返回数据：{}", code);
    if (code.empty()) return;
    const List<std::string> given = split(code, '&');
    const List<std::string*> fields = {&e1, &e2, &e3};
    // The shorter list sets the limit: "7&8" changes e1 and e2 and keeps e3, while a fourth part
    // would be ignored.
    for (int i = 0; i < std::min(given.size(), fields.size()); ++i) *fields[i] = given[i];
}

void MovieObj::onStart() {
    logs::warn("the film \"{}\" is skipped: this build plays no video", videoToPlay);
}

namespace {

const statics::Reset resetBoot(statics::Order::Features, statics::restore(GameInit::e1, GameInit::e2, GameInit::e3));

}  // namespace
