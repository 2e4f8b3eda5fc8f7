#include "engine/assets/PageFile.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "engine/assets/Files.h"
#include "engine/base/Error.h"

namespace pagefile {
namespace {

constexpr int compression = 6;
constexpr std::uint32_t largestSide = 16384;

/// The file begins with one of these for each level.
struct Entry {
    std::uint32_t width, height, offset, length;
};
using Header = std::array<Entry, levelCount>;

/// Rounded, channel by channel.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto everyOther = [&](int shift) {
        constexpr std::uint32_t mask = 0x00ff00ff;
        const std::uint32_t sums =
            (a >> shift & mask) + (b >> shift & mask) + (c >> shift & mask) + (d >> shift & mask);
        return ((sums + 0x00020002) >> 2 & mask) << shift;
    };
    return everyOther(0) | everyOther(8);
}

Pixels halved(const Pixels& large) {
    const auto at = [&](int x, int y) {
        return large.values[std::min(y, large.height - 1) * large.width + std::min(x, large.width - 1)];
    };
    Pixels small{(large.width + 1) / 2, (large.height + 1) / 2};
    small.values.reserve(small.width * small.height);
    for (int y = 0; y < large.height; y += 2)
        for (int x = 0; x < large.width; x += 2)
            small.values.push_back(average(at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)));
    return small;
}

std::size_t byteCount(const Pixels& pixels) {
    return pixels.values.size() * sizeof(std::uint32_t);
}

}  // namespace

void write(const std::filesystem::path& file, Pixels pixels) {
    Header header;
    std::string bytes(sizeof header, '\0');
    for (Entry& entry : header) {
        std::string packed(ZSTD_compressBound(byteCount(pixels)), '\0');
        const std::size_t length =
            ZSTD_compress(packed.data(), packed.size(), pixels.values.data(), byteCount(pixels), compression);
        if (ZSTD_isError(length)) fail("cannot compress {}: {}", file.string(), ZSTD_getErrorName(length));
        entry = {static_cast<std::uint32_t>(pixels.width), static_cast<std::uint32_t>(pixels.height),
                 static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(length)};
        bytes.append(packed, 0, length);
        pixels = halved(pixels);
    }
    std::memcpy(bytes.data(), &header, sizeof header);
    files::write(file, bytes);
}

void read(const std::filesystem::path& file, int level, Pixels& pixels) {
    std::ifstream stream(file, std::ios::binary);
    Header header{};
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) fail("cannot read {}", file.string());
    const Entry& entry = header.at(level);
    if (std::max(entry.width, entry.height) > largestSide || entry.length > std::filesystem::file_size(file))
        fail("{} is damaged", file.string());

    std::string packed(entry.length, '\0');
    stream.seekg(entry.offset).read(packed.data(), entry.length);
    pixels.width = static_cast<int>(entry.width);
    pixels.height = static_cast<int>(entry.height);
    pixels.values.resize(entry.width * entry.height);
    if (ZSTD_decompress(pixels.values.data(), byteCount(pixels), packed.data(), stream.gcount()) != byteCount(pixels))
        fail("{} is damaged", file.string());
}

}  // namespace pagefile
