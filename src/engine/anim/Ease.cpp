/*
 * Maps progress from 0 to 1 onto eased progress through a table of shape functions indexed by
 * `Ease`. Most shapes are written once in their "in" form, and the templates `out` and `inOut`
 * derive the others by mirroring.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/base/Error.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

using Shape = float (*)(float);

float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float expo(float t) {
    // 2 to the power of 10 is 1024, so subtracting 1 and dividing by 1023 makes the ends exactly 0
    // and 1.
    return (std::exp2(10 * t) - 1) / 1023;
}
float back(float t) {
    constexpr float overshoot = 1.7f;
    // Negative until t is about 0.63: at 0.5 it is -0.0875. Its mirror `outBack` therefore rises
    // to 1.0875 there.
    return t * t * ((overshoot + 1) * t - overshoot);
}
float springOut(float t) {
    // Three full swings about 1 that die away exponentially.
    return 1 - (1 - t) * std::exp2(-7 * t) * std::cos(t * 6 * pi);
}

/// A fall, then hops that each last half as long as the one before.
float bounceOut(float t) {
    // The fall takes 1/2.75 of the time and the hops 1, 1/2 and 1/4 as long as the fall, which
    // adds up to 1. They rise 1/4, 1/16 and 1/64 back from the end value, so the curve dips to
    // 0.75 in the middle of the first hop.
    float halfHop = 1 / 2.75f;
    if (t < halfHop) return quad(t / halfHop);
    float height = 1;
    t -= halfHop;
    for (int hop = 0; hop < 3; ++hop) {
        halfHop /= 2;
        height /= 4;
        if (t < 2 * halfHop) return 1 - height * (1 - quad(t / halfHop - 1));
        t -= 2 * halfHop;
    }
    // Reached if rounding puts t just past the last hop.
    return 1;
}

template <Shape in>
float out(float t) {
    return 1 - in(1 - t);
}
template <Shape in>
float inOut(float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

/// In the order of `Ease`.
constexpr NamedShape shapes[] = {
    {"linear", [](float t) { return t; }},
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"step", [](float) { return 0.f; }},
    {"inSine", sine},
    {"outSine", out<sine>},
    {"inOutSine", inOut<sine>},
    {"inQuad", quad},
    {"outQuad", out<quad>},
    {"inOutQuad", inOut<quad>},
    {"inCubic", cubic},
    {"outCubic", out<cubic>},
    {"inOutCubic", inOut<cubic>},
    {"inExpo", expo},
    {"outExpo", out<expo>},
    {"inBack", back},
    {"outBack", out<back>},
    {"outElastic", springOut},
    {"outBounce", bounceOut},
};
// Catches a missing entry but not a wrong order, which would silently swap eases.
static_assert(std::size(shapes) == static_cast<int>(Ease::OutBounce) + 1);

}  // namespace

float eased(Ease ease, float progress) {
    // The ends are settled here, so shapes need not hit them exactly. `Step` gets its jump to 1
    // from this alone.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return shapes[static_cast<int>(ease)].shape(progress);
}

void parseField(Ease& out, std::string_view text) {
    for (const NamedShape& entry : shapes) {
        if (entry.name != text) continue;
        // The position in the table is the value of the enum, so `entry` has to be a reference
        // into the table.
        out = static_cast<Ease>(&entry - shapes);
        return;
    }
    fail("there is no ease \"{}\"", text);
}
