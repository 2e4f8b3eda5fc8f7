#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/List.h"

class Driver;

/// The requests of one family whose replies a fuzz target feeds the game, each under a name. An input is that name,
/// then the body of the reply.
using FuzzedRequests = std::map<std::string, std::function<void()>>;

namespace fuzzedReplies {

/// Offline, so that no input can make it send anything anywhere. It is never destroyed: statics go in any order.
Driver& game();

/// What the stand-in server answers each request of `requests`, after a login and an upload and then the requests of
/// `first`, whose replies are only acted on. Extra seeds, such as replies with goods, come from the caller.
List<std::string> recorded(const FuzzedRequests& requests, const List<std::function<void()>>& first = {});

/// What draws the replies of some requests: `open` readies it for the request named, before its reply comes, and
/// `look` makes it lay out what the reply left on it.
struct Panel {
    std::function<void(const std::string& request)> open;
    std::function<void()> look;
};

/// Gives the input's body to its request as the reply, and lets the game act on it for a few frames.
void take(const FuzzedRequests& requests, const std::string& input, const Panel& panel = {});

}  // namespace fuzzedReplies
