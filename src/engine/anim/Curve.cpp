/*
 * Keeps keys sorted by time and interpolates between the two that surround a moment, either by the
 * ease of the later key or by a cubic through their slopes.
 */
#include "engine/anim/Curve.h"

#include <algorithm>

#include "engine/anim/KeyText.h"
#include "engine/base/Text.h"

namespace {

bool isBefore(float time, const Curve::Key& key) {
    return time < key.time;
}

// Needs from.time <= time < to.time, which `at` ensures; the span is then never 0. Without an
// ease, going from 0 to 1 within a second gives 0.156 at u = 0.25 if both slopes are 0. If both
// are 1, the last term adds 0.094, which makes 0.25, a straight line.
float between(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.time - from.time;
    const float u = (time - from.time) / span;
    const float rise = to.value - from.value;
    if (to.ease) return from.value + rise * eased(*to.ease, u);
    const float rest = 1 - u;
    return from.value + rise * u * u * (3 - 2 * u) + span * u * rest * (from.outSlope * rest - to.inSlope * u);
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    keys_.reserve(keys.size());
    for (const Key& key : keys) add(key);
}

Curve Curve::linear(float fromTime, float fromValue, float toTime, float toValue) {
    return {{.time = fromTime, .value = fromValue}, {.time = toTime, .value = toValue, .ease = Ease::Linear}};
}

Curve Curve::constant(float value) {
    return {Key{.value = value}};
}

void Curve::add(Key key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key.time, isBefore), key);
}

float Curve::at(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than `time`. Where several keys share a time, the curve jumps there, and
    // at that very moment it has the value of the last of them.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time, isBefore);
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return next->value;
    return between(next[-1], *next, time);
}

void parseField(Curve& out, std::string_view text) {
    out = {};
    for (const KeyText& key : splitKeys(text, Ease::Smooth))
        out.add({.time = key.time, .value = parseFloat(key.value), .ease = key.ease});
}
