#pragma once

#include <cmath>
#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb) { return bytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Position equality. `==` on vectors is exact and rarely what a game wants.
inline bool nearlyEqual(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}
inline bool nearlyEqual(Vec2 a, Vec2 b) {
    return nearlyEqual(Vec3(a, 0), Vec3(b, 0));
}

/// Halves go to the even neighbour.
inline int roundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

inline float clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

/// `t` is clamped to 0..1, and 1 gives exactly `to`.
template <class T>
T blend(T from, T to, float t) {
    return t >= 1 ? to : from + (to - from) * clamp01(t);
}
inline Color blend(Color from, Color to, float t) {
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

/// Moves by at most `step` and stops exactly on `to`.
template <class T>
T moveTowards(T from, T to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The zero vector stays zero.
template <class T>
T normalized(T vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : T(0);
}

/// One step of a critically damped approach to `target` that takes about `smoothTime`. Keep `velocity` between calls.
template <class T>
T smoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}
