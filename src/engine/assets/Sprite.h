#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Math.h"

/// One texture: a baked image that holds sprites, or a picture made while the game runs.
struct SpritePage {
    /// Small, dense and unique in the process, so a renderer can index its textures by it.
    int id = 0;
    /// A PNG with straight alpha. Empty for a run-time texture.
    std::string file;
    int width = 0, height = 0;
};

/// The edges of a nine-slice picture that do not stretch, in design pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

/// A picture, or none. As cheap to copy as a pointer. Asking none for anything but its name throws `Error`.
class Sprite {
public:
    /// The page's full size, then a half, a quarter and an eighth.
    static constexpr int levels = 4;
    static constexpr Rect whole{{0, 0}, {1, 1}};

    struct Data {
        std::string atlas, name;
        Vec2 size;
        Vec2 pivot{0.5f};
        SpriteBorder border;
        float pixelsPerUnit = 100;
        const SpritePage* page = nullptr;
        Rect uv;
        bool opaque = false;
        /// For each level of the page, the part of the sprite outside which it paints nothing, from (0, 0) at its
        /// bottom left to (1, 1) at its top right: its pixels, with the reach of texture filtering and what its
        /// neighbours bleed into it at the smaller levels. Empty where it paints nothing at all.
        std::array<Rect, levels> reach{whole, whole, whole, whole};
    };

    Sprite() = default;
    Sprite(std::nullptr_t) {}

    /// By "Atlas/name", letter case included. Logs an error if there is none.
    static Sprite load(std::string_view path);
    /// Like `load`, but silent.
    static Sprite find(std::string_view path);
    static Sprite find(std::string_view atlas, std::string_view name);
    /// Like `load` and `find`, for resource paths: letter case is ignored.
    static Sprite loadResource(std::string_view path);
    static Sprite findResource(std::string_view path);
    /// In the order of their sheets; empty for an unknown atlas.
    static List<Sprite> inAtlas(std::string_view atlas);
    static List<std::string> atlasNames();

    /// Covers a new page without a file. The renderer supplies the texture for its `page().id`.
    static Sprite forTexture(std::string name, int width, int height, Rect uv = {{0, 0}, {1, 1}}, bool opaque = true);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Without the atlas. Empty for none.
    const std::string& name() const;
    /// "Atlas/name". Empty for none.
    std::string path() const;
    /// In design pixels, whatever resolution it was baked at.
    Vec2 size() const { return data().size; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 pivot() const { return data().pivot; }
    const SpriteBorder& border() const { return data().border; }
    /// Design pixels to one world unit.
    float pixelsPerUnit() const { return data().pixelsPerUnit; }
    const SpritePage& page() const { return *data().page; }
    /// `min` is the picture's top left and `max` its bottom right; v = 0 is the first row of the page's file.
    const Rect& uv() const { return data().uv; }
    /// Every pixel is solid, so it can be drawn without blending.
    bool opaque() const { return data().opaque; }
    /// What can paint anything of it when drawn from that level of its page.
    const Rect& reach(int level) const { return data().reach[level]; }

private:
    explicit Sprite(const Data* data) : data_(data) {}
    const Data& data() const {
        if (!data_) fail("a sprite is used but there is none");
        return *data_;
    }

    const Data* data_ = nullptr;
};

/// Reads "Atlas/name" from a scene file. Empty text is none; an unknown sprite throws.
void parseField(Sprite& out, std::string_view text);
