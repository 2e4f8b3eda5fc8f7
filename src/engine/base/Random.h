#pragma once

#include <cstdint>

/// Random numbers that are the same on every machine for one seed.
namespace rng {

class Stream {
public:
    explicit Stream(std::uint64_t seed) : state_(seed) {}

    /// From `min` to `max - 1`; `min` when they are equal. With `max` below `min`, `max` is still the excluded end.
    int range(int min, int max);
    /// From `min` to `max`, both included.
    float range(float min, float max);

private:
    std::uint32_t next();

    std::uint64_t state_;
};

/// Restarts both streams. Until it is called, every run differs.
void seed(std::uint64_t value);

/// The game's stream: use it for whatever can change an outcome.
int range(int min, int max);
float range(float min, float max);

/// For what is only seen or heard, such as particles, so that drawing more or less of it never changes a game.
Stream& cosmetic();

}  // namespace rng
