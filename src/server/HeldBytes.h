#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace server {

/// The bytes that the bodies of requests hold while they come in and wait, counted by address and, within a bound, in
/// all. So the requests that many peers leave unfinished cost a bounded amount of memory however many they are; the
/// counts by address tell which address pays when room must be made.
///
/// Not thread-safe: it lives on the one thread that runs the connections.
class HeldBytes {
public:
    explicit HeldBytes(std::size_t most) : most_(most) {}

    /// Whether `more` bytes keep the total within the bound.
    bool withinAll(std::size_t more) const { return total_ + more <= most_; }

    void add(const std::string& address, std::size_t bytes) {
        if (bytes == 0) return;
        byAddress_[address] += bytes;
        total_ += bytes;
    }
    void remove(const std::string& address, std::size_t bytes) {
        if (bytes == 0) return;
        const auto own = byAddress_.find(address);
        if (own == byAddress_.end()) return;
        own->second -= bytes;
        total_ -= bytes;
        freed_ += bytes;
        if (own->second == 0) byAddress_.erase(own);
    }

    std::size_t of(const std::string& address) const {
        const auto own = byAddress_.find(address);
        return own == byAddress_.end() ? 0 : own->second;
    }
    /// The bytes given back since the last call.
    std::size_t takeFreed() { return std::exchange(freed_, 0); }

private:
    const std::size_t most_;
    std::map<std::string, std::size_t> byAddress_;
    std::size_t total_ = 0, freed_ = 0;
};

}  // namespace server
