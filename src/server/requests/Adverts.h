#pragma once

#include "server/Request.h"

namespace server {

/// Today's chances left of every advert type, under the keys of the profile.
Json advertChances(const Request& request);

}  // namespace server
