#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

/// The file of a sprite page: its pixels at full size and then halved again and again, each level compressed by itself
/// in the form that a texture takes, so that any one of them is on the screen within milliseconds.
namespace pagefile {

constexpr int levelCount = 4;
/// Changes whenever `write` makes other bytes of the same pixels, so that pages baked before are made again.
constexpr int writerVersion = 2;

struct Pixels {
    int width = 0, height = 0;
    /// Premultiplied 0xAARRGGBB, from the top row down.
    std::vector<std::uint32_t> values;
};

/// Whole rows of a level, from `firstRow` down.
struct Band {
    int width = 0, height = 0, firstRow = 0, rows = 0;
    const std::uint32_t* pixels = nullptr;
};

/// All throw an error that names the file.
void write(const std::filesystem::path& file, Pixels full);
void read(const std::filesystem::path& file, int level, Pixels& pixels);
/// Hands a level over band by band, from the top row down, so that the reader never holds more of it than a band. It
/// stops after the band that holds row `rowsWanted - 1`.
void readBands(const std::filesystem::path& file, int level, const std::function<void(const Band&)>& take,
               int rowsWanted = std::numeric_limits<int>::max());

/// Decodes a level now, on the thread that calls, so that the next `readBands` of it, on any thread, hands it over
/// without decoding. A level that cannot be read is left to that reader, which then fails as it would have.
void readAhead(const std::filesystem::path& file, int level);
/// Lets go of what was read ahead and not taken.
void dropReadAhead();

}  // namespace pagefile
