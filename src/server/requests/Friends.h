#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/Request.h"

namespace server {

/// Most friends a player may have, on either side of a friendship.
inline constexpr int friendLimit = 50;

/// A player's name as others may see it: without markup or control characters, and no longer than the name dialog
/// lets a player type. Names are kept so when they come, and given so on the way out, which a database of an earlier
/// version needs.
std::string shownName(std::string_view name);

/// Remembers when the account last logged in, which its friends see.
void noteLogin(const Request& request, std::int64_t account);

}  // namespace server
