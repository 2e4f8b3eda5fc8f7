/*
 * Keeps, under one stored key for each kind of activity, the day its tab was last opened, so that
 * a dot is due when that day isn't today. The centre gets a key from `keyOf` or `localKey`, asks
 * `seenToday`, and calls `markSeen` on a tap.
 */
#include "events/centre/RedDots.h"

#include <array>

#include "engine/storage/Prefs.h"
#include "home/hud/ActivityIcons.h"
#include "platform/DataBaseLoad.h"

namespace RedDots {
namespace {

struct TypeKey {
    int type;
    const char* key;
};

constexpr std::array keys = {
    TypeKey{1, DataBaseLoad::JIUBAHONGDIANTIME},   TypeKey{2, DataBaseLoad::PAOPAOHONGDIANTIME},
    TypeKey{4, DataBaseLoad::QQHONGDIANTIME},      TypeKey{5, DataBaseLoad::WEIXINHONGDIANTIME},
    TypeKey{6, DataBaseLoad::TOURDOGHONGDIANTIME}, TypeKey{7, DataBaseLoad::MEISHIHONGDIANTIME},
    TypeKey{15, DataBaseLoad::PINTUHONGDIANTIME},
};

}  // namespace

const char* keyOf(int activityType) {
    // A type missing from the table, such as 10, gives null.
    for (const TypeKey& entry : keys)
        if (entry.type == activityType) return entry.key;
    return nullptr;
}

const char* localKey() {
    return DataBaseLoad::FOURTEENSIGNHONGDIANTIME;
}

bool seenToday(std::string_view key) {
    return ActivityIcons::seenToday(key);
}

void markSeen(std::string_view key) {
    // Must write the form that `ActivityIcons::seenToday` reads; marking twice in a day changes
    // nothing.
    prefs::setString(key, wallclock::now().date().toText());
}

}  // namespace RedDots
