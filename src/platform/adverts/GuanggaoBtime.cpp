/*
 * Turns a stored "HH:mm" into a countdown on the button's text. The time is read once at creation,
 * and each enabling starts a routine that rewrites the text every second. With another type or no
 * stored time the text stays as it is.
 */
#include "platform/adverts/GuanggaoBtime.h"

#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "platform/DataBaseLoad.h"

COMPONENT(GuanggaoBtime) {
    NAMED_FIELD("type", type);
}

namespace {

std::string labelAfter(TimeSpan elapsed) {
    constexpr int cooldownMinutes = 5;
    // A time later than now is of an earlier day.
    if (elapsed < TimeSpan() || elapsed > TimeSpan::fromMinutes(cooldownMinutes)) return "立即观看";
    // After 2 minutes and 30 seconds this shows 5 - 2 = 3; at exactly five minutes it shows 0.
    return fmt::format("CD{}分钟", cooldownMinutes - elapsed.minutes());
}

}  // namespace

void GuanggaoBtime::onCreate() {
    if (type != 1 && type != 2) return;
    const std::string stored = prefs::getString(type == 1 ? DataBaseLoad::GUANGGAOBTIME : DataBaseLoad::GUANGGAOCTIME);
    if (const auto time = DateTime::tryParse("2000-01-01 " + stored); time && !stored.empty())
        datetime_ = time->timeOfDay();
}

void GuanggaoBtime::onEnable() {
    if (datetime_) start(showEverySecond());
}

Routine GuanggaoBtime::showEverySecond() {
    for (;;) {
        at<Text>("Button/Text")->text = labelAfter(wallclock::now().timeOfDay() - *datetime_);
        co_await waitSeconds(1);
    }
}
