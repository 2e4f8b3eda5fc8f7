#pragma once

#include <string>

#include "engine/base/List.h"

// The names of the claims whose goods this install has saved, for the server, which then gives them to no later
// install of the account. They wait in the save until the server has said that it knows them, and go out again at the
// next launch if it has not.
namespace Protocal {

/// Most names of each list kept: of more, the newest.
inline constexpr int mostTakenNames = 64;

/// The claim of `name` has its goods in the save: call it in the frame that saves them. The name goes to the server
/// once that frame is saved.
void noteTaken(const std::string& name);
/// Sends the names that wait, one request at a time; nothing without a token.
void sendTakenClaims();
/// The names that wait for the server's word.
List<std::string> pendingTaken();
/// Whether this install has taken in the claim of `name`, as far as it remembers: waiting or lately told.
bool wasTaken(const std::string& name);
/// A JSON list of the names.
std::string jsonList(const List<std::string>& names);

}  // namespace Protocal
