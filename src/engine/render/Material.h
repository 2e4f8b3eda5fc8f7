#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"

/// A sprite with named parameters, or none. It is a value: each renderer holds its own copy.
///
/// A sprite renderer understands "_Cutoff" (0 to 1: how much is wiped away, from the bottom up) and "_VertBias01" and
/// "_VertBias23" (offsets of the top left, top right, bottom left and bottom right corners, times "_DeformAmplify").
class Material {
public:
    Material() = default;
    Material(std::nullptr_t) {}
    explicit Material(Sprite picture) : sprite(picture) {}

    /// The material "Materials/Jewels/7" is the sprite "7" of the atlas "Materials/Jewels"; letter case is ignored.
    /// Logs an error if there is none.
    static Material load(std::string_view path) { return Material(Sprite::loadResource(path)); }
    /// Like `load`, but silent.
    static Material find(std::string_view path) { return Material(Sprite::findResource(path)); }

    Sprite sprite;

    explicit operator bool() const { return sprite || hasParameters(); }
    bool operator==(const Material&) const = default;
    const std::string& name() const { return sprite.name(); }

    bool hasParameters() const { return !parameters_.empty(); }
    float getFloat(std::string_view name, float fallback = 0) const { return getVector(name, Vec4(fallback)).x; }
    void setFloat(std::string_view name, float value) { setVector(name, Vec4(value)); }
    Vec4 getVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    void setVector(std::string_view name, Vec4 value);

private:
    struct Parameter {
        std::string name;
        Vec4 value;
        bool operator==(const Parameter&) const = default;
    };

    List<Parameter> parameters_;
};

/// A path, parameters or both, apart by semicolons: "Materials/Jewels/7; _Cutoff=0.5". Empty text is none.
void parseField(Material& out, std::string_view text);
