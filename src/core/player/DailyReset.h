#pragma once

/// On the first call of a later calendar day, lets the daily pop-ups open again and clears the day's counters.
/// The home scene calls it each time it starts, and nothing else does.
void resetDailyKeysOnNewDay();
