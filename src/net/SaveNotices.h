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

/// The server refused the login, or the whole record of the player, or a claim for want of room. Said once a run, not
/// at each of the saves that would be refused in turn; the progress is kept on this device all the same. A claim's is
/// said apart from the other two, which a player whose record is refused may well hear first.
enum class Refused { Login, Record, Claim };
void refusedByServer(Refused what);

}  // namespace saveNotices
