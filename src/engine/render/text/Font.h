#pragma once

#include <cstdint>
#include <vector>

/// The game's one typeface, Noto Sans CJK SC Bold. It is opened on first use; a missing font throws.
namespace font {

/// How far the square of a Chinese character reaches below the baseline, in font sizes.
constexpr float descent = 0.12f;

/// In font sizes. A character that the font lacks takes no room and is not drawn.
float advance(char32_t code);

struct Bitmap {
    /// From the pen to the top left corner, y up.
    int left = 0, top = 0;
    int width = 0, height = 0;
    /// Row by row from the top.
    std::vector<std::uint8_t> coverage;
};

/// `size` and `stroke` are pixels. With a stroke, it is the glyph grown by that much all round.
Bitmap rasterise(char32_t code, int size, int stroke);

}  // namespace font
