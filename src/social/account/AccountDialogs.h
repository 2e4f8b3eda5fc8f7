#pragma once

/// Whether one of the settings' dialogs (name, phone, redeem code) is showing.
bool accountDialogShows();
/// Closes the one that shows, as its own close or cancel button would.
void closeAccountDialog();
