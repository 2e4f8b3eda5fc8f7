/*
 * Writes a page file of known pixels and reads its levels back whole, in bands, after a read-ahead
 * and after cutting it short. The fixture makes the file before each test and removes it
 * afterwards, keeping a copy of the pixels to compare with. A level is either joined from bands by
 * readHanded() or read at once, and both must give the same rows in the same order.
 */
#include "engine/assets/PageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/Files.h"
#include "engine/base/Error.h"

namespace fs = std::filesystem;

namespace {

class PageFile : public testing::Test {
protected:
    // Tall enough that every level but the smallest comes in several bands.
    static constexpr int width = 300, height = 1000;

    void SetUp() override {
        pagefile::Pixels pixels{width, height};
        // The product is unsigned, so it wraps without harm, and the shift clears its top byte for
        // the 0xff. Neighbouring pixels differ, so swapped or repeated rows show up.
        for (int i = 0; i < width * height; ++i) pixels.values.push_back(0xff000000u | (i * 2654435761u >> 8));
        // Copied first, as write() is given the pixels by move.
        original = pixels;
        pagefile::write(file, std::move(pixels));
    }
    void TearDown() override { fs::remove(file); }

    const fs::path file = files::temporaryBeside(fs::temp_directory_path() / "test.page");
    pagefile::Pixels original;
};

/// What a reader is handed: the first row and row count of each band, and the pixels joined.
struct Handed {
    std::vector<std::pair<int, int>> bands;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Handed&) const = default;
};

Handed readHanded(const fs::path& file, int level, int rowsWanted = std::numeric_limits<int>::max()) {
    Handed handed;
    pagefile::readBands(
        file, level,
        [&](const pagefile::Band& band) {
            handed.bands.emplace_back(band.firstRow, band.rows);
            handed.pixels.insert(handed.pixels.end(), band.pixels, band.pixels + band.width * band.rows);
        },
        rowsWanted);
    return handed;
}

TEST_F(PageFile, BandsMakeUpEachLevelInOrder) {
    for (int level = 0; level < pagefile::levelCount; ++level) {
        pagefile::Pixels whole;
        pagefile::read(file, level, whole);
        // Each level halves the width and rounds up: at level 3, (300 + 7) >> 3 is 38, not 37.
        ASSERT_EQ(whole.width, (width + (1 << level) - 1) >> level);
        ASSERT_EQ(whole.values.size(), std::size_t(whole.width) * whole.height);

        std::vector<std::uint32_t> joined;
        int bands = 0, nextRow = 0;
        pagefile::readBands(file, level, [&](const pagefile::Band& band) {
            // A band has to begin where the last one ended, which rules out gaps, overlaps and a
            // changed order.
            EXPECT_EQ(band.firstRow, nextRow);
            EXPECT_EQ(band.width, whole.width);
            nextRow += band.rows;
            ++bands;
            joined.insert(joined.end(), band.pixels, band.pixels + band.width * band.rows);
        });
        EXPECT_EQ(nextRow, whole.height);
        EXPECT_EQ(joined, whole.values) << "level " << level;
        if (level < 2) {
            EXPECT_GT(bands, 1) << "level " << level;
        }
    }
    pagefile::Pixels full;
    pagefile::read(file, 0, full);
    EXPECT_EQ(full.values, original.values);
}

TEST_F(PageFile, BandsStopOnceTheRowsWantedAreIn) {
    for (const int wanted : {1, height / 2}) {
        int nextRow = 0;
        pagefile::readBands(file, 0, [&](const pagefile::Band& band) { nextRow = band.firstRow + band.rows; }, wanted);
        // Bands are handed over whole, so the rows may run past the number wanted, but the rest of
        // the file must not follow.
        EXPECT_GE(nextRow, wanted);
        EXPECT_LT(nextRow, height) << wanted << " rows wanted";
    }
}

TEST_F(PageFile, ALevelReadAheadIsHandedOverOnceAsTheFileWouldHandIt) {
    // Taken before any read-ahead, so that these come from the file itself.
    const Handed fromFile = readHanded(file, 1), firstRows = readHanded(file, 0, height / 3);
    // Reading ahead happens on another thread, so what it keeps must be reachable from this one;
    // the join makes sure it is complete.
    std::thread([&] {
        pagefile::readAhead(file, 1);
        pagefile::readAhead(file, 0);
    }).join();
    // Once the file holds other pixels, only what was read ahead still shows the first ones.
    pagefile::write(file, pagefile::Pixels{width, height, std::vector<std::uint32_t>(width * height, 0xff102030u)});
    EXPECT_EQ(readHanded(file, 1), fromFile);
    // The limit on rows also holds for a level read ahead: the same bands come, ending at the same
    // one.
    EXPECT_EQ(readHanded(file, 0, height / 3), firstRows);
    EXPECT_NE(readHanded(file, 1), fromFile) << "read ahead once, taken twice";

    pagefile::readAhead(file, 2);
    // This takes the level read ahead just before, so the one below is a new one, with the same
    // pixels, for dropReadAhead() to discard.
    const Handed now = readHanded(file, 2);
    pagefile::readAhead(file, 2);
    pagefile::dropReadAhead();
    pagefile::write(file, std::move(original));
    EXPECT_NE(readHanded(file, 2), now) << "taken after it was dropped";
}

TEST_F(PageFile, AFileThatCannotBeReadAheadFailsItsReader) {
    files::write(file, files::read(file).substr(0, 100));
    // Neither call may throw, though one file is cut and the other does not exist; the failure is
    // left to whoever reads the level.
    pagefile::readAhead(file, 0);
    pagefile::readAhead(file.string() + ".gone", 0);
    for (const fs::path& bad : {file, fs::path(file.string() + ".gone")}) {
        pagefile::Pixels pixels;
        EXPECT_THROW(pagefile::read(bad, 0, pixels), Error) << bad;
    }
}

TEST_F(PageFile, ACutFileIsNamed) {
    const std::string bytes = files::read(file);
    // The levels follow the header from the largest down.
    const struct {
        // Each cut falls where the level read with it needs bytes: the last three bytes belong to
        // the smallest level, which comes last.
        std::size_t kept;
        int level;
    } cuts[] = {{10, 0}, {bytes.size() / 2, 0}, {bytes.size() - 3, pagefile::levelCount - 1}};
    for (const auto& [kept, level] : cuts) {
        files::write(file, bytes.substr(0, kept));
        pagefile::Pixels pixels;
        try {
            pagefile::read(file, level, pixels);
            // Reached only if read() returned, so a cut file that passes for a whole one fails the
            // test.
            ADD_FAILURE() << "level " << level << " of a file cut to " << kept << " bytes was read";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(file.filename().string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
