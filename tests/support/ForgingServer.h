#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/OddServer.h"

/// A game server gone bad, as far as some of its addresses go: a loopback server in front of a real one on this
/// machine, which answers the requests to those addresses with bodies of its own and passes the rest on, so that the
/// game keeps talking to it.
class ForgingServer {
public:
    /// `bodies` are by the address's last part, such as "getfriends".
    ForgingServer(int realPort, std::map<std::string, std::string> bodies);

    /// Without a final "/".
    std::string url() const { return server_.url(); }
    /// How many requests to that address it has had, forged or passed on.
    int requestsTo(const std::string& address) const;

private:
    std::string answer(const std::string& request);

    int realPort_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, int> requests_;
    OddServer server_;
};

/// Replies that a hostile server could send the friend list and the message box.
namespace forged {

/// `characters` characters, Chinese and Latin mixed, with markup and line breaks among them.
std::string longName(int characters);
/// The id of the player who has the k-th of these names.
std::int64_t idOf(int k);
/// A successful friend list of a friend for each name, with no suggestions.
std::string friendList(const std::vector<std::string>& names);
/// A successful message box of a message from a player of each name: a friend request, a gift of energy and an ask for
/// energy, in turn.
std::string messages(const std::vector<std::string>& names);

}  // namespace forged
