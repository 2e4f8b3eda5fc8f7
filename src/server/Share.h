#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace server {

/// How much of the handlers one address may take: a few of its requests at once, the rest waiting their turn in the
/// order they came. So one address that floods the server delays only itself, while a player from any other address
/// finds at most a few requests of each before its own. Waiting requests cost no more than their connections: their
/// bodies are not read until their turn comes.
///
/// Not thread-safe: it lives on the one thread that runs the connections.
template <class Ticket>
class Share {
public:
    explicit Share(int perAddress) : perAddress_(perAddress) {}

    /// True when a request of `address` may go on now. Otherwise `ticket` waits, and `leave` hands it back when its
    /// turn comes.
    bool enter(const std::string& address, Ticket ticket) {
        Address& own = addresses_[address];
        if (own.going < perAddress_) {
            ++own.going;
            return true;
        }
        own.waiting.push_back(std::move(ticket));
        return false;
    }

    /// A request that went on is done. Returns the next waiting one of its address, which goes on in its place.
    std::optional<Ticket> leave(const std::string& address) {
        const auto own = addresses_.find(address);
        if (own == addresses_.end()) return std::nullopt;
        if (!own->second.waiting.empty()) {
            Ticket next = std::move(own->second.waiting.front());
            own->second.waiting.pop_front();
            return next;
        }
        if (--own->second.going == 0) addresses_.erase(own);
        return std::nullopt;
    }

    /// Hands back every waiting ticket, which will never go on, and forgets them.
    template <class Each>
    void dropWaiting(Each each) {
        for (auto& [address, own] : addresses_) {
            for (Ticket& ticket : own.waiting) each(ticket);
            own.waiting.clear();
        }
    }

    int going(const std::string& address) const {
        const auto own = addresses_.find(address);
        return own == addresses_.end() ? 0 : own->second.going;
    }

private:
    struct Address {
        int going = 0;
        std::deque<Ticket> waiting;
    };

    const int perAddress_;
    std::map<std::string, Address> addresses_;
};

}  // namespace server
