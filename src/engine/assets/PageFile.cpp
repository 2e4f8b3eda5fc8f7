/*
 * Packs an image and its three halvings into one file behind a table of sizes and offsets, and
 * unpacks one level at a time. `write` builds the file in memory and fills in the table last,
 * since an offset is known only once the levels before it are packed. `readBands` streams packed
 * bytes through a small buffer and hands rows over in a band that it uses again. `read` collects
 * those bands, and `readAhead` puts the result in a map behind a mutex, from which the next
 * `readBands` of the same file and level takes it.
 */
#include "engine/assets/PageFile.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/assets/Files.h"
#include "engine/base/Error.h"

namespace pagefile {
namespace {

// Another value here, as for the window below, makes other bytes of the same pixels, so a change
// calls for a new `writerVersion`.
constexpr int compression = 6;
/// A reader holds a window of this many bytes, as a power of two, besides the band: rows lie well within it.
constexpr int windowLog = 17;
// Keeps a damaged header from asking for a huge band: a row of 16384 pixels takes 64 KiB, so 4 of
// them fill one.
constexpr std::uint32_t largestSide = 16384;
/// A reader holds this much of a level's pixels at a time, and this much of its packed bytes.
constexpr std::size_t bandBytes = 256 << 10, chunkBytes = 64 << 10;

/// The file begins with one of these for each level.
struct Entry {
    // Copied to and from the file as it lies in memory, so the order and types of these fields are
    // the file's format. `offset` counts from the start of the file.
    std::uint32_t width, height, offset, length;
};
using Header = std::array<Entry, levelCount>;

/// Rounded, channel by channel.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Takes two channels at a time, each with 16 bits to itself, so that a sum of four, at most
    // 1020, cannot spill into its neighbour. Adding 2 before the shift rounds: 255, 255, 0 and 0
    // give 512 >> 2 = 128.
    const auto everyOther = [&](int shift) {
        constexpr std::uint32_t mask = 0x00ff00ff;
        const std::uint32_t sums =
            (a >> shift & mask) + (b >> shift & mask) + (c >> shift & mask) + (d >> shift & mask);
        return ((sums + 0x00020002) >> 2 & mask) << shift;
    };
    return everyOther(0) | everyOther(8);
}

// An odd side rounds up, and `at` repeats the last column or row to fill the square: of 5 columns,
// the third result averages column 4 with itself.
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

// The width must not be 0. At 2048 pixels a row takes 8 KiB, which gives 32 rows.
int rowsInBand(int width) {
    return std::max(1, static_cast<int>(bandBytes / (width * sizeof(std::uint32_t))));
}

/// Levels decoded ahead of their reader.
struct ReadAhead {
    std::mutex mutex;
    std::map<std::pair<std::filesystem::path, int>, Pixels> levels;

    static ReadAhead& shared() {
        static ReadAhead instance;
        return instance;
    }

    // Moves the level out, so it is handed over once and its memory then belongs to the taker.
    std::optional<Pixels> take(const std::filesystem::path& file, int level) {
        const std::scoped_lock lock(mutex);
        const auto found = levels.find({file, level});
        if (found == levels.end()) return std::nullopt;
        Pixels pixels = std::move(found->second);
        levels.erase(found);
        return pixels;
    }
};

}  // namespace

void write(const std::filesystem::path& file, Pixels pixels) {
    Header header;
    // Leaves room for the table, so that the first level's offset is already right: 4 entries of
    // 16 bytes make it 64.
    std::string bytes(sizeof header, '\0');
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, compression);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_windowLog, windowLog);
    for (Entry& entry : header) {
        std::string packed(ZSTD_compressBound(byteCount(pixels)), '\0');
        const std::size_t length =
            ZSTD_compress2(packer.get(), packed.data(), packed.size(), pixels.values.data(), byteCount(pixels));
        if (ZSTD_isError(length)) fail("cannot compress {}: {}", file.string(), ZSTD_getErrorName(length));
        entry = {static_cast<std::uint32_t>(pixels.width), static_cast<std::uint32_t>(pixels.height),
                 static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(length)};
        bytes.append(packed, 0, length);
        pixels = halved(pixels);
    }
    std::memcpy(bytes.data(), &header, sizeof header);
    files::write(file, bytes);
}

void readBands(const std::filesystem::path& file, int level, const std::function<void(const Band&)>& take,
               int rowsWanted) {
    if (const std::optional<Pixels> ready = ReadAhead::shared().take(file, level)) {
        // In the bands a decoding reader hands over, so that a taker sees no difference.
        const int bandRows = rowsInBand(ready->width);
        for (int row = 0; row < ready->height && row < rowsWanted; row += bandRows)
            take({ready->width, ready->height, row, std::min(bandRows, ready->height - row),
                  ready->values.data() + std::size_t(row) * ready->width});
        return;
    }
    std::ifstream stream(file, std::ios::binary);
    Header header{};
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) fail("cannot read {}", file.string());
    const Entry& entry = header.at(level);
    if (entry.width == 0 || entry.height == 0 || std::max(entry.width, entry.height) > largestSide ||
        entry.length > std::filesystem::file_size(file))
        fail("{} is damaged", file.string());

    stream.seekg(entry.offset);
    std::string packed(std::min<std::size_t>(entry.length, chunkBytes), '\0');
    std::size_t packedLeft = entry.length;
    ZSTD_inBuffer in{packed.data(), 0, 0};
    const auto readOn = [&] {
        // Refills only when the last chunk is used up, since reading overwrites it.
        if (in.pos < in.size || packedLeft == 0) return;
        stream.read(packed.data(), static_cast<std::streamsize>(std::min(packed.size(), packedLeft)));
        in = {packed.data(), static_cast<std::size_t>(stream.gcount()), 0};
        packedLeft -= in.size;
    };
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx);
    const int width = static_cast<int>(entry.width), height = static_cast<int>(entry.height);
    const int bandRows = rowsInBand(width);
    std::vector<std::uint32_t> band(std::min(bandRows, height) * entry.width);
    std::size_t unfinished = 1;
    for (int row = 0; row < height; row += bandRows) {
        const int rows = std::min(bandRows, height - row);
        ZSTD_outBuffer out{band.data(), rows * entry.width * sizeof(std::uint32_t), 0};
        while (out.pos < out.size) {
            readOn();
            const std::size_t before = in.pos + out.pos;
            unfinished = ZSTD_decompressStream(unpacker.get(), &out, &in);
            // If neither side moved, the packed bytes ran out early, as in a file cut short;
            // without this check the loop would never end.
            if (ZSTD_isError(unfinished) || in.pos + out.pos == before) fail("{} is damaged", file.string());
        }
        // The next band overwrites these pixels, so `take` must copy what it wants to keep.
        take({width, height, row, rows, band.data()});
        if (row + rows >= rowsWanted) return;
    }
    // Pixels left over mean that the header lies about the size.
    if (unfinished != 0) fail("{} is damaged", file.string());
}

void read(const std::filesystem::path& file, int level, Pixels& pixels) {
    readBands(file, level, [&](const Band& band) {
        if (band.firstRow == 0) {
            pixels = {band.width, band.height, {}};
            pixels.values.reserve(band.width * band.height);
        }
        pixels.values.insert(pixels.values.end(), band.pixels, band.pixels + band.width * band.rows);
    });
}

void readAhead(const std::filesystem::path& file, int level) {
    Pixels pixels;
    try {
        read(file, level, pixels);
    } catch (const std::exception&) {
        // Rows decoded before the failure are dropped with `pixels`, so the map holds whole levels
        // only.
        return;
    }
    // Locked only now, because `read` reaches `take`, which locks the same mutex.
    const std::scoped_lock lock(ReadAhead::shared().mutex);
    ReadAhead::shared().levels.insert_or_assign({file, level}, std::move(pixels));
}

void dropReadAhead() {
    ReadAhead& ahead = ReadAhead::shared();
    const std::scoped_lock lock(ahead.mutex);
    ahead.levels.clear();
}

}  // namespace pagefile
