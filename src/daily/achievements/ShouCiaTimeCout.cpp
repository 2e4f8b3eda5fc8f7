/*
 * Writes the time left to the card at every update until the end has passed, then has an open
 * achievements panel redraw. `isCanTimeCout` is set by `start` and limits the redraw to one for
 * each start.
 */
#include "daily/achievements/ShouCiaTimeCout.h"

#include "daily/achievements/AchievementsPanel.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"

COMPONENT(ShouCiaTimeCout) {
    FIELD(timelimitCountTime);
}

void ShouCiaTimeCout::start(DateTime end) {
    endTime = end;
    isCanTimeCout = true;
    // Draws at once instead of waiting for the next update; an end already past ends the countdown
    // here.
    onUpdate();
}

void ShouCiaTimeCout::onUpdate() {
    if (!isCanTimeCout) return;
    const TimeSpan left = endTime - wallclock::now();
    if (left > TimeSpan()) {
        timelimitCountTime->text = textOf(left);
        return;
    }
    // Cleared before the redraw, so that a `start` made during it stays in force.
    isCanTimeCout = false;
    if (home().achievements().isOpen()) home().achievements().ShowChengJiuOpen();
}

std::string ShouCiaTimeCout::textOf(TimeSpan left) {
    const int hours = left.days() * 24 + left.hours();
    return fmt::format("{:02}:{:02}:{:02} 后领取", hours, left.minutes(), left.seconds());
}
