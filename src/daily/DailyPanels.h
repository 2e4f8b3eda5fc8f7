#pragma once

/// Whether one of the daily features' own pop-ups shows: the sign-in, the welfare and its rules, the advert offer, the
/// already-claimed notice. The back key and the shared backdrop close them.
bool hasDailyPanelToClose();
/// Closes the one in front; false when none shows.
bool closeDailyPanel();
