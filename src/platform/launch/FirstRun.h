#pragma once

/// Counts this launch for the sign-in. Then, on a first run, deletes every saved value and stores a newcomer's.
void prepareSavedValues();
