/*
 * Rewrites a label with the time left in every frame and hides its object at the end. A bar
 * countdown may then raise the shown chance count and start itself again.
 */
#include "events/centre/ZhuTiWuCountDown.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

COMPONENT(ZhuTiWuCountDown) {
    FIELD(type);
    OPTIONAL_FIELD(chance);
}

namespace {

constexpr int chanceCap = 2;
constexpr double hoursToNextChance = 3;

}  // namespace

void ZhuTiWuCountDown::onStart() {
    timelimitCountTime = object().require<Text>();
}

void ZhuTiWuCountDown::onUpdate() {
    if (!timelimitCountTime) onStart();
    const TimeSpan left = endTime - wallclock::now();
    if (left <= TimeSpan()) {
        // Hidden first, because `chanceRecovered` may show the object again for a new countdown.
        object().setActive(false);
        if (type == BarChance) chanceRecovered();
        return;
    }
    // Only the bar's text folds days into hours: 1 day 5 hours reads 29.
    if (type == EndDate)
        timelimitCountTime->text = fmt::format("{:02}天{:02}时{:02}分", left.days(), left.hours(), left.minutes());
    else if (type == BarChance)
        timelimitCountTime->text =
            fmt::format("恢复时间   {:02}小时{:02}分钟后", left.days() * 24 + left.hours(), left.minutes());
}

void ZhuTiWuCountDown::chanceRecovered() {
    if (!chance) return;
    const auto shown = tryParseInt(chance->text);
    if (!shown) return logs::warn("the bar's chance count \"{}\" is no number; it is left as it is", chance->text);
    // A shown 0 becomes 1 and restarts the countdown, 1 becomes 2 and stops, and 2 stays.
    if (*shown == chanceCap) return;
    chance->text = toText(*shown + 1);
    if (*shown + 1 != 1) return;
    endTime = wallclock::now() + TimeSpan::fromHours(hoursToNextChance);
    object().setActive(true);
}
