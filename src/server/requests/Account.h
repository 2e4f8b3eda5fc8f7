#pragma once

#include <cstdint>
#include <string>

#include "server/Request.h"

namespace server {

/// The phone number bound to the account; "" for none.
std::string phoneOf(const Request& request, std::int64_t account);

}  // namespace server
