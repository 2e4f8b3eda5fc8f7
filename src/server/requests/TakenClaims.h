#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "server/Request.h"

// The answers that the server keeps for the claims of an account, and the names of those whose goods the account's
// stored record holds.
namespace server {

/// An install keeps this many names of its open claims; a list of them that names more is none that the game sends.
inline constexpr std::size_t mostListedClaims = 64;
/// A record carries the names of the claims whose goods it holds. The game keeps a name until a load says that its
/// answer is gone, so after a run that granted hundreds without a load it may send more names than answers are kept
/// (up to 1,024); a list of over twice that is none that the game sends.
inline constexpr std::size_t mostCarriedClaims = 8 * mostKeptAnswers;

/// The claim names of a form field, a JSON list; none for an empty field. Refuses, naming the field, a list that is
/// no list of texts, or longer than `most`, or with longer names than the game makes.
std::vector<std::string> claimList(const Request& request, const char* field, std::size_t most = mostListedClaims);

/// The names of the claims whose goods the account's stored record holds, as its uploads said; and, for a record
/// stored by a game from before the names went with it, the answers that its installs marked taken.
std::set<std::string> namesInCopy(const Request& request, std::int64_t account);

/// Those of `names` whose answers the account still has kept, each once, in their order: all that a stored record
/// needs to carry, since no other answer can be offered.
std::vector<std::string> stillKept(const Request& request, std::int64_t account, const std::vector<std::string>& names);

/// Adds to a profile's reply what the asking install needs of the kept answers (docs/SERVER.md, `load` 8): "Open",
/// "More", "Taken", "Carried", "Gone" and "Upload".
void addOpenAnswers(const Request& request, std::int64_t account, Json& fields);

}  // namespace server
