#pragma once

#include "server/Request.h"

namespace server {

/// Adds "Infinite" to a profile answer: the end of the account's unlimited energy in Unix milliseconds, as text, while
/// it still runs; nothing once it has ended.
void addUnlimitedEnergy(const Request& request, std::int64_t account, Json& fields);

}  // namespace server
