#pragma once

// What the player is told when the save, on this device or on the server, stops what they asked for. Each is said in
// the banner across the top of the screen, as a damaged save is.
namespace saveNotices {

/// While the disk refuses the save, says so again for a player whose claim or purchase has just been held back by
/// it; true if it did.
bool remindDiskFull();
/// For a request that the player waits on and that got no answer: the full disk while the save is behind, since
/// then the request never went out, and otherwise the home's no-network notice.
void noAnswer();

/// The server refused the login, or the whole record of the player. Said once a run, not at each of the saves that
/// would be refused in turn; the progress is kept on this device all the same.
enum class Refused { Login, Record };
void refusedByServer(Refused what);

}  // namespace saveNotices
