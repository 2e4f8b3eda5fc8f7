/*
 * Draws the start board of each chosen level into one PNG, tiles running row by row from the top
 * left. Every level gets its own job with its own game, and the jobs copy their pixels into one
 * shared buffer. No two tiles overlap, so the jobs need no order among themselves. The sheet takes
 * over the buffer once all jobs have ended.
 */
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Levels.h"
#include "drive/bot/Batch.h"
#include "drive/campaign/CampaignLevel.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace {

constexpr int bytesPerPixel = 4;

/// The square of the screen's width that has the board in its middle.
void drawBoard(const DriverOptions& options, const CampaignLevel& level, std::uint8_t* tile, int sheetWidth) {
    Driver game(options);
    enterLevel(game, level.plan());
    levels::settle(game);

    const int side = options.size.x;
    const Screenshot shot = renderer::screenshot(side, options.size.y);
    // Screen points count upwards and the picture's rows downwards, hence the 1 minus. The clamp
    // keeps the square inside the picture when the board lies near an edge.
    const float middle = 1 - levels::screenPoint({boardSize / 2, boardSize / 2}).y / screen::size().y;
    const int top = std::clamp(roundToInt(middle * shot.height) - side / 2, 0, shot.height - side);
    for (int y = 0; y < side; ++y)
        std::copy_n(&shot.bytes[(top + y) * side * bytesPerPixel], side * bytesPerPixel,
                    tile + y * sheetWidth * bytesPerPixel);
}

void contactSheet(const DriverOptions& given, const Arguments& words) {
    const List<CampaignLevel> levels = CampaignLevel::chosen(words);
    const int columns = positiveOption(words, "--columns", 10),
              side = std::min(positiveOption(words, "--tile", 324), 1080);
    DriverOptions options = given;
    options.size = {side, side * 16 / 9};
    options.dataDir.clear();

    // Rounds the rows up: 25 levels in 10 columns give 34 / 10 = 3 rows.
    Screenshot sheet{.width = columns * side, .height = (levels.size() + columns - 1) / columns * side};
    const int size = sheet.width * sheet.height * bytesPerPixel;
    const Shared<std::uint8_t> pixels(size);
    const int failures = runJobs(levels.size(), jobsOption(words), [&](int index) {
        // The tile's first pixel, counted through the whole sheet. With 10 columns of 324 pixels,
        // index 12 gives (3240 + 2) * 324, which is row 324, column 648.
        const int corner = (index / columns * sheet.width + index % columns) * side;
        drawBoard(options, levels[index], &pixels[corner * bytesPerPixel], sheet.width);
    });
    sheet.bytes.assign(&pixels[0], &pixels[0] + size);
    // Saved before failures are reported, so that one bad level doesn't cost the whole sheet.
    sheet.savePng(words.word(0));
    if (failures > 0) fail("{} levels could not be drawn", failures);
}

const DriverMode mode("boards FILE.png [--set S] [--levels A-B,C] [--columns N] [--tile PIXELS] [--jobs N]",
                      "draws the start boards of levels on one sheet", contactSheet);

}  // namespace
