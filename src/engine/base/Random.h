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

/// Restarts all three streams. Until it is called, every run differs.
void seed(std::uint64_t value);

/// The game's stream: use it for whatever can change an outcome.
int range(int min, int max);
float range(float min, float max);

/// For what is only seen or heard, such as a sparkle's place or a walker's pause, so that it never changes a game.
Stream& cosmetic();

/// For what exists only while it is drawn, such as particles. Drawing happens only with a window, and not in every
/// frame, so nothing drawn takes from the other two streams: a game and its cosmetic objects run the same without one.
Stream& drawn();

}  // namespace rng
