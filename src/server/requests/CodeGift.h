#pragma once

#include <optional>
#include <string>

#include "server/Request.h"

namespace server {

/// The goods of `code` (in capitals) if a playable giveaway handed it to `account`; none for another account's code,
/// one never handed out, or one whose giveaway has ended or left the data file.
std::optional<std::string> giveawayCodeGoods(const Request& request, const std::string& code, std::int64_t account);

}  // namespace server
