#pragma once

#include <string_view>

// Hongdian: a tab's red dot is lit until the player opens that tab on the day. The day of the last opening is kept
// under a key of each activity, as today's midnight in the default date text; a missing key reads as long ago.
namespace RedDots {

/// The key of a server tab's type, as `DataBaseLoad` names them; null for a type without a dot of its own. Types 4
/// and 5 have keys, but every dot check marks them seen.
const char* keyOf(int activityType);

/// The key of every local tab.
const char* localKey();

bool seenToday(std::string_view key);
void markSeen(std::string_view key);

}  // namespace RedDots
