#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"

/// A number over time. Before its first key and after its last it holds exactly their values.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        /// Value per second. Two keys are joined by the cubic Hermite spline of their values and slopes...
        float inSlope = 0, outSlope = 0;
        /// ...unless the later one names the ease by which it is reached.
        std::optional<Ease> ease;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    static Curve linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve constant(float value);

    /// Goes after any keys of the same time.
    void add(Key key);
    /// 0 without keys.
    float at(float time) const;
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

/// "0:1, .1:1.2 outBack, .3:1", or one constant.
void parseField(Curve& out, std::string_view text);

/// Whether a clock made of added steps has come to `moment`, allowing for their rounding.
inline bool hasReached(float clock, float moment) {
    return clock >= moment - 1e-4f;
}
