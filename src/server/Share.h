#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace server {

/// How much of the handlers one address may take: a few of its whole requests at once, the rest waiting their turn in
/// the order they came. So one address that floods the server delays only itself, while a player from any other
/// address finds at most a few requests of each before its own.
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

    /// Hands back every waiting ticket, out of turn, and forgets them.
    template <class Each>
    void takeWaiting(Each each) {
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

/// The answering threads' share: one call of each address at a time, the addresses taking turns. So a call from an
/// address that has waited for nothing goes next, and waits for the handlers behind one call of each other address at
/// most, not behind everything that a busy address has sent. Thread-safe.
template <class Call>
class Turns {
public:
    void add(const std::string& address, Call call) {
        {
            const std::lock_guard lock(mutex_);
            std::deque<Call>& calls = waiting_[address];
            calls.push_back(std::move(call));
            if (calls.size() == 1 && !answering_.contains(address)) turns_.push_back(address);
        }
        changed_.notify_one();
    }

    /// The next call and its address, once there is one; nothing once `finish` was called and every call was taken.
    std::optional<std::pair<std::string, Call>> take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !turns_.empty() || (finishing_ && waiting_.empty()); });
        if (turns_.empty()) return std::nullopt;
        std::string address = std::move(turns_.front());
        turns_.pop_front();
        const auto calls = waiting_.find(address);
        Call call = std::move(calls->second.front());
        calls->second.pop_front();
        if (calls->second.empty()) waiting_.erase(calls);
        answering_.insert(address);
        return std::pair{std::move(address), std::move(call)};
    }

    /// The call that `take` gave for `address` is answered: the address's next may go.
    void done(const std::string& address) {
        {
            const std::lock_guard lock(mutex_);
            answering_.erase(address);
            if (waiting_.contains(address)) turns_.push_back(address);
        }
        changed_.notify_all();
    }

    /// `take` answers nothing once every call has been taken.
    void finish() {
        {
            const std::lock_guard lock(mutex_);
            finishing_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::deque<Call>> waiting_;
    /// Addresses with calls waiting and none being answered, in the order they are served.
    std::deque<std::string> turns_;
    std::set<std::string> answering_;
    bool finishing_ = false;
};

}  // namespace server
