#pragma once

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/HeldBytes.h"

namespace server {

/// A budget of the bytes that things on their way hold, such as the bodies of requests as they come in, bounded in all
/// and, if asked, by address. A thing that cannot have its bytes waits in line for them. Room is made by cutting, of
/// the address that holds the most, its oldest thing that may be cut and has held its bytes for longer than it is
/// spared; so a burst of fresh things waits its turn rather than cutting its own.
///
/// It knows its things only as `Holder`s, and acts on their owners through `Hooks`, so that it holds no connection.
/// Not thread-safe: it lives on the one thread that runs the connections.
template <class Owner>
class Budget {
public:
    using Clock = std::chrono::steady_clock;

    struct Rules {
        std::size_t inAll = 0;
        /// An address that holds anything may not pass this; a thing alone may, so that the longest is always had.
        std::size_t byAddress = SIZE_MAX;
        /// How long a thing is spared from being cut for another, from when it was given its bytes.
        std::chrono::milliseconds spared{1000};
        /// Once this many bytes have been given back, at most once a second, the process hands its free memory back
        /// to the system, so that a burst of long things leaves nothing behind; 0 never.
        std::size_t trimAfter = 0;
    };

    struct Holder {
        Owner* owner = nullptr;
        std::string address;
        /// What it asks for.
        std::size_t length = 0;
        /// What it is charged: 0 until it is given its bytes.
        std::size_t bytes = 0;
        Clock::time_point charged;
        /// Whether it may be cut to make room: its owner says so, and `release` forgets it.
        bool cuttable = false;
        /// It is in line for its bytes.
        bool waiting = false;
    };

    struct Hooks {
        /// Cuts the owner off; the holder's bytes are given back if the hook has not done so.
        std::function<void(Owner&)> cut;
        /// The holder waited and has been given its bytes (or, when all are let go, none): its owner goes on.
        std::function<void(Owner&)> go;
    };

    Budget(Rules rules, Hooks hooks) : rules_(rules), hooks_(std::move(hooks)), held_(rules.inAll) {}
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    /// Gives `holder` its length if it can be had, making room if need be, and says whether it did; otherwise the
    /// holder waits in line, and `go` tells when it has been given them.
    bool take(Holder& holder, Clock::time_point now) {
        if (withinAddress(holder) && makeRoomFor(holder.length, now)) {
            charge(holder, now);
            return true;
        }
        holder.waiting = true;
        line_.push_back(&holder);
        return false;
    }

    /// Charges a holder that has its bytes what it turned out to need, as from `now`.
    void recount(Holder& holder, std::size_t bytes, Clock::time_point now) {
        if (holder.bytes == 0) return;
        held_.remove(holder.address, holder.bytes);
        if (bytes == 0) {
            forget(holder);
            return;
        }
        held_.add(holder.address, bytes);
        holder.bytes = bytes;
        holder.charged = now;
    }

    /// Gives back what the holder has, or takes it out of line.
    void release(Holder& holder) {
        holder.cuttable = false;
        if (std::exchange(holder.waiting, false)) std::erase(line_, &holder);
        if (holder.bytes == 0) return;
        held_.remove(holder.address, holder.bytes);
        forget(holder);
    }

    /// Run on each turn of the connections: once bytes have been given back, or `every` has passed since the last
    /// time, those in line are given what can be had; and the process gives back its free memory if it is due.
    void tick(Clock::time_point now, Clock::duration every) {
        const std::size_t freed = held_.takeFreed();
        if (!line_.empty() && (freed > 0 || now - lastFed_ >= every)) feed(now);
        trim(freed, now);
    }

    /// Those in line are given what they need, those of the addresses that hold the least first, of those that hold
    /// as many the ones with fewer in line, then in the order they came: so an address whose things come back as fast
    /// as they are cut does not keep one that asks once waiting. One that cannot be had in all holds back those
    /// behind it, so that short things cannot pass a long one for ever; one held back by its own address's bound
    /// holds back no other address.
    void feed(Clock::time_point now) {
        lastFed_ = now;
        std::map<std::string_view, std::size_t> inLine;
        for (const Holder* holder : line_) ++inLine[holder->address];
        std::stable_sort(line_.begin(), line_.end(), [&](const Holder* a, const Holder* b) {
            const std::size_t first = of(a->address), second = of(b->address);
            return first != second ? first < second : inLine[a->address] < inLine[b->address];
        });
        for (std::size_t next = 0; next < line_.size();) {
            Holder* holder = line_[next];
            if (!withinAddress(*holder)) {
                ++next;
                continue;
            }
            // What waits holds nothing, so no cut takes it out of line.
            if (!makeRoomFor(holder->length, now)) break;
            line_.erase(line_.begin() + static_cast<std::ptrdiff_t>(next));
            holder->waiting = false;
            charge(*holder, now);
            hooks_.go(*holder->owner);
        }
    }

    /// Lets everything in line go without its bytes, as the server stops.
    void letAllGo() {
        for (Holder* holder : std::exchange(line_, {})) {
            holder->waiting = false;
            hooks_.go(*holder->owner);
        }
    }

    std::size_t of(const std::string& address) const { return held_.of(address); }
    bool anyWaiting() const { return !line_.empty(); }

private:
    bool withinAddress(const Holder& holder) const {
        const std::size_t own = of(holder.address);
        return own == 0 || own + holder.length <= rules_.byAddress;
    }

    /// Whether `more` bytes may be had in all, once the holders that may be cut and are no longer spared, of the
    /// address that holds more bytes or, of those that hold as many, the older, are cut one by one.
    bool makeRoomFor(std::size_t more, Clock::time_point now) {
        const auto spared = now - rules_.spared;
        const auto before = [this](const Holder& a, const Holder& b) {
            const std::size_t first = of(a.address), second = of(b.address);
            return first != second ? first > second : a.charged < b.charged;
        };
        while (!held_.withinAll(more)) {
            Holder* oldest = nullptr;
            for (Holder* other : charged_)
                if (other->cuttable && other->charged <= spared && (!oldest || before(*other, *oldest))) oldest = other;
            if (!oldest) return false;
            hooks_.cut(*oldest->owner);
            release(*oldest);
        }
        return true;
    }

    void charge(Holder& holder, Clock::time_point now) {
        holder.bytes = holder.length;
        holder.charged = now;
        if (holder.bytes == 0) return;
        held_.add(holder.address, holder.bytes);
        charged_.push_back(&holder);
    }

    void forget(Holder& holder) {
        holder.bytes = 0;
        std::erase(charged_, &holder);
    }

    void trim(std::size_t freed, Clock::time_point now) {
        if (rules_.trimAfter == 0 || freed == 0) return;
        freedSinceTrim_ += freed;
        if (freedSinceTrim_ < rules_.trimAfter || now - lastTrim_ < std::chrono::seconds(1)) return;
        ::malloc_trim(0);
        freedSinceTrim_ = 0;
        lastTrim_ = now;
    }

    const Rules rules_;
    const Hooks hooks_;
    HeldBytes held_;
    std::vector<Holder*> charged_, line_;
    std::size_t freedSinceTrim_ = 0;
    Clock::time_point lastFed_, lastTrim_;
};

}  // namespace server
