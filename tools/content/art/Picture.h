#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

namespace baking {

/// Pixels in memory, as premultiplied 0xAARRGGBB. Copies share them.
class Picture {
public:
    /// Transparent.
    explicit Picture(glm::ivec2 size);
    static Picture fromPng(const std::filesystem::path& file);
    static Picture fromSvg(std::string_view svg, glm::ivec2 size);

    void savePng(const std::filesystem::path& file) const;

    glm::ivec2 size() const { return size_; }
    std::uint32_t& at(int x, int y) const { return pixels_[y * size_.x + x]; }
    bool opaque() const;
    cairo_surface_t* surface() const;

    /// Each block of `factor` × `factor` pixels becomes their average.
    Picture reduced(int factor) const;
    /// Copies `other` to `corner` and repeats its edge over `gutter` more pixels, so filtering never reads a neighbour.
    void paste(const Picture& other, glm::ivec2 corner, int gutter);

private:
    explicit Picture(cairo_surface_t* surface);

    std::shared_ptr<cairo_surface_t> surface_;
    glm::ivec2 size_;
    std::uint32_t* pixels_ = nullptr;
};

}  // namespace baking
