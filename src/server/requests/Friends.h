#pragma once

#include <cstdint>

#include "server/Request.h"

namespace server {

/// Most friends a player may have, on either side of a friendship.
inline constexpr int friendLimit = 50;

/// Remembers when the account last logged in, which its friends see.
void noteLogin(const Request& request, std::int64_t account);

}  // namespace server
