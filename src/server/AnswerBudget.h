#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "server/Budget.h"

namespace server {

/// The bytes of the answers held whole until they are written, bounded in all and by address, and the rule by which
/// a request may go to be answered ahead of them.
///
/// A request counts the longest answer from when it goes to be answered, as its answer's length is not known yet, and
/// then what its answer holds, at its real length, until it is written. So once the answers of others fill the bound
/// in all, even a short answer would wait for a long one to be cut; so the request of an address that holds no answer
/// and has no other connection, such as a player who logs in, goes to be answered at once, as one of a few at a time,
/// counting nothing, and its answer, once made, takes what it holds: a short one finds room where a long one does
/// not, and a long one waits, made, as any other would have waited unmade. An answer longer than the longest that
/// its request was charged, as a few may be, takes its own length in the same way, as one of those few. So every
/// answer counts its real length, but for the few made that wait.
///
/// Not thread-safe: it lives on the one thread that runs the connections.
template <class Owner>
class AnswerBudget {
public:
    using Clock = typename Budget<Owner>::Clock;
    using Holder = typename Budget<Owner>::Holder;

    struct Rules {
        typename Budget<Owner>::Rules bytes;
        /// What a request is charged until its answer is made: the longest of nearly every answer.
        std::size_t longest = 0;
        /// How many requests may have gone ahead of their bytes, or wait for them made, at a time.
        int mostAhead = 4;
    };

    AnswerBudget(Rules rules, typename Budget<Owner>::Hooks hooks)
        : rules_(rules), budget_(rules.bytes, std::move(hooks)) {}

    enum class Start {
        /// It has the longest answer's bytes and goes to be answered.
        charged,
        /// It goes to be answered without them.
        ahead,
        /// It waits in line for them; the budget's `go` tells when it has them.
        waiting,
    };

    /// A request goes to be answered; `connections` is how many its address holds open, its own among them.
    Start start(Holder& holder, int connections, Clock::time_point now) {
        holder.length = rules_.longest;
        if (budget_.take(holder, now)) return Start::charged;
        if (std::ssize(ahead_) >= rules_.mostAhead || budget_.of(holder.address) > 0 || connections != 1)
            return Start::waiting;
        budget_.release(holder);
        ahead_.push_back(&holder);
        return Start::ahead;
    }

    /// Its answer is made, and holds `bytes` until it is written: true when it may be written now. Otherwise it waits
    /// in line for them, made, and the budget's `go` tells when it has them.
    bool made(Holder& holder, std::size_t bytes, Clock::time_point now) {
        const bool ahead = std::find(ahead_.begin(), ahead_.end(), &holder) != ahead_.end();
        if (!ahead && bytes <= holder.bytes) {
            budget_.recount(holder, bytes, now);
            return true;
        }
        // Made answers that wait are held outside the bounds, so only a few wait at a time; past them, a longer
        // answer counts its own length at once, and what comes after waits until it is back within the bounds.
        if (!ahead && std::ssize(ahead_) >= rules_.mostAhead) {
            budget_.recount(holder, bytes, now);
            return true;
        }
        budget_.release(holder);
        holder.length = bytes;
        if (budget_.take(holder, now)) return true;
        if (!ahead) ahead_.push_back(&holder);
        return false;
    }

    /// A request that went ahead, or whose answer waited made, has its bytes, or is done.
    void arrived(Holder& holder) { std::erase(ahead_, &holder); }

    void release(Holder& holder) { budget_.release(holder); }
    void tick(Clock::time_point now, Clock::duration every) { budget_.tick(now, every); }
    void letAllGo() { budget_.letAllGo(); }
    std::size_t of(const std::string& address) const { return budget_.of(address); }

private:
    const Rules rules_;
    Budget<Owner> budget_;
    std::vector<const Holder*> ahead_;
};

}  // namespace server
