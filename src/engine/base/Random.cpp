/*
 * Keeps three independent states in function-local statics, which are built on first use and so
 * are ready for statics that draw during start-up. `seed` and the reset hook assign new states in
 * place, so references to the streams stay valid.
 */
#include "engine/base/Random.h"
#include "engine/base/Statics.h"

#include <cstdlib>
#include <random>

namespace rng {
namespace {

Stream& game() {
    static Stream stream(std::random_device{}());
    return stream;
}

// A game that seeded the streams leaves none of them on its seed.
const statics::Reset reseed(statics::Order::Engine, [] {
    for (Stream* stream : {&game(), &cosmetic(), &drawn()}) *stream = Stream(std::random_device{}());
});

}  // namespace

// SplitMix64. The standard library's distributions differ from one compiler to the next.
std::uint32_t Stream::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Stream::range(int min, int max) {
    // Widened before subtracting, as the distance between two `int` values may not fit in an
    // `int`.
    const std::uint64_t count = std::abs(std::int64_t{max} - min);
    // Scales a 32-bit draw to 0 up to `count - 1`: with a count of 6, a draw of 0x80000000 gives
    // 3. A count of 0 gives offset 0, but still uses up a draw.
    const auto offset = static_cast<std::int64_t>((next() * count) >> 32);
    return static_cast<int>(max >= min ? min + offset : min - offset);
}

float Stream::range(float min, float max) {
    // Dividing by the largest possible draw lets the share reach 1, so `max` itself can come out.
    const double share = next() / double{UINT32_MAX};
    return static_cast<float>(min + (double{max} - min) * share);
}

void seed(std::uint64_t value) {
    game() = Stream(value);
    cosmetic() = Stream(~value);
    drawn() = Stream(value ^ 0xD1B54A32D192ED03);
}

int range(int min, int max) {
    return game().range(min, max);
}

float range(float min, float max) {
    return game().range(min, max);
}

Stream& cosmetic() {
    static Stream stream(std::random_device{}());
    return stream;
}

Stream& drawn() {
    static Stream stream(std::random_device{}());
    return stream;
}

}  // namespace rng
