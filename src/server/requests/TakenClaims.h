#pragma once

#include <string>
#include <vector>

#include "server/Request.h"

// The answers that the server keeps for the claims of an account, as its installs take them in.
namespace server {

/// The claim names of a form field, a JSON list; none for an empty field. Refuses, naming the field, a list that is
/// no list of texts, or longer, or with longer names, than the game sends.
std::vector<std::string> claimList(const Request& request, const char* field);

/// Adds to a profile's reply "Open", the account's kept answers that no record has taken in, oldest first, each with
/// its name, its text and the answer; and "Taken", those of the install's "open" claims that a record has.
void addOpenAnswers(const Request& request, std::int64_t account, Json& fields);

}  // namespace server
