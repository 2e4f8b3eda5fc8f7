/*
 * Compares the day stored by the last call with today and, if it is earlier, writes 0 to the
 * counters and 1 to the pop-up keys.
 */
#include "core/player/DailyReset.h"

#include "core/player/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"

namespace {

constexpr SaveKeys::Key lastDayKey = "LoginTime";

constexpr SaveKeys::Key counters[] = {SaveKeys::XUBUDATA, SaveKeys::ISPLAYED, SaveKeys::FENXIANG};
constexpr SaveKeys::Key popUps[] = {
    SaveKeys::PAOPAOTANCHU,       SaveKeys::CATETANCHU,      SaveKeys::JIUBATANCHU,    SaveKeys::PINTUTANCHU,
    SaveKeys::TIMELIMITBAGTANCHU, SaveKeys::CHOUJIANGTANCHU, SaveKeys::YUEKABAGTANCHU, SaveKeys::RETURNTANCHU,
    SaveKeys::GUANGGAOTANCHU,     SaveKeys::GUANGGAOTANCHU2,
};

std::optional<DateTime> lastDay() {
    const std::optional<std::string> text = prefs::asText(lastDayKey);
    if (!text) return std::nullopt;
    const std::optional<DateTime> day = DateTime::tryParse(*text);
    if (!day) logs::warn("the saved {} is damaged: \"{}\" is ignored", lastDayKey, *text);
    return day;
}

}  // namespace

void resetDailyKeysOnNewDay() {
    const DateTime today = wallclock::now().date();
    // A missing or damaged date counts as today, so a first start resets nothing.
    if (lastDay().value_or(today).date() < today) {
        for (SaveKeys::Key key : counters) prefs::setInt(key, 0);
        for (SaveKeys::Key key : popUps) prefs::setInt(key, 1);
    }
    // Stored even without a reset: a saved date ahead of the clock would otherwise hold back
    // resets until that day had passed.
    prefs::setString(lastDayKey, today.toDateText());
}
