#pragma once

#include "server/Request.h"

namespace server {

/// The fourteen-day sign-in's part of the activities' news ("load" 9): "sign", "lastsigntime", "signendtime" and
/// "giftendtime", the account's first fourteen days.
void addWelcomeState(const Request& request, Json& news);

}  // namespace server
