#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// The file of a sprite page: its pixels at full size and then halved again and again, each level compressed by itself
/// in the form that a texture takes, so that any one of them is on the screen within milliseconds.
namespace pagefile {

constexpr int levelCount = 4;

struct Pixels {
    int width = 0, height = 0;
    /// Premultiplied 0xAARRGGBB, from the top row down.
    std::vector<std::uint32_t> values;
};

/// Both throw an error that names the file.
void write(const std::filesystem::path& file, Pixels full);
void read(const std::filesystem::path& file, int level, Pixels& pixels);

}  // namespace pagefile
