#pragma once

#include <functional>
#include <string>

#include "engine/http/Form.h"

class Json;
struct Player;

/// Why a copy of the player record was discarded.
enum class CoverType { PlayerChoseServer = 1, PlayerChoseLocal = 2, ServerWasAhead = 3 };

namespace Protocal {

/// Fetches the server's copy of the player and compares it with the local one; `ProfileChoice` acts on the result.
void LoadProfile();
/// The same, if there is a network. Meant for a reload button, which no screen has, so nothing calls it: the login
/// and the activity button load the profile themselves.
void GetOnlineData();
/// Asks for the mail (`type` 1, the only one served); of the reply it heeds only a lost session. Nothing calls it:
/// the mail panel loads its list with `LoadUserMail`.
void DownloadPlayerData(int type);
/// A malformed reply changes nothing.
void OnProfileLoaded(const Json& kv);
/// Sets `DataBaseLoad::dataFG`.
void CheckProfile();

/// From a comparison that the local record did not win until `settleProfile`, no whole record is uploaded, since it
/// would overwrite the server's copy. This outlasts a restart.
bool isProfileInDispute();
void settleProfile();

/// Sends the whole record, unless there is no token yet or it is in dispute. Until this run has read the
/// server's copy, it is held back, and sent after the comparison; while the disk refuses the save, it waits until
/// the save holds the record again.
void UploadPlayerData(const Player& player);
/// The same, with another handler for the reply, sent now; like a claim, it leaves only once the save holds it. A
/// record whose reply grants goods goes as a `claim`, with the claim's own `fields`, and its handler gets null when it
/// cannot go out.
void uploadRecord(const Player& player, std::function<void(const Json&)> handler, bool grants = false,
                  const http::Form& fields = {});
/// In the frame that takes the server's copy over the local record: the record carries the copy's names, and grants
/// the kept answers that the last profile reply named and the copy lacks (each once, by its kind's `LateGrant`, and
/// none that this install has out again itself); it ends this install's own claims that the copy holds or that it
/// granted. What it grants is saved in this frame and shown once a home scene that can show it is up (`heldRewards`).
/// Returns how many it granted.
int takeClaimsOfCopy();
/// The local record stays: it grants, the same way, the kept answers that it lacks, whether the copy holds them or
/// not, but its own open claims, which go out again and are paid by their own answers. Returns how many it granted.
int keepOwnClaims();
/// Set by a first run until the first comparison with the server's copy is acted on. While it is set and no level has
/// been won, the save holds nothing of the player's and counts as missing: the server's copy wins.
inline constexpr const char* freshSaveKey = "FreshSave";
/// Has the server archive the copy that lost.
void SaveCoverData(const Player& player, CoverType covertype);

}  // namespace Protocal
