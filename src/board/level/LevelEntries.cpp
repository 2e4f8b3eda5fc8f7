/*
 * Turns the 81 tokens of a map into cells, pieces or hats. The three public functions hand a
 * reader for one token to `LevelText::grid`, and the readers reject bad tokens by their index.
 * Hats and magic boxes share `readOption`, with "+" or ":" between code and weight.
 */
#include "board/level/LevelEntries.h"

#include "board/level/LevelText.h"
#include "engine/base/Text.h"

namespace {

/// One to three numbers joined by "_" or ",". Any further part is ignored.
template <class Entry>
Entry readEntry(const LevelText& text, int index) {
    // Absent parts are 0: "12_1" and "12,1" both give `Type` 12, `ChildType` 1 and
    // `AdditionalState` 0.
    const List<std::string> parts = split(replace(text.token(index), ",", "_"), '_');
    const auto part = [&](int i) { return parts.hasIndex(i) ? text.numberIn(parts[i], index) : 0; };
    return {.Type = part(0), .ChildType = part(1), .AdditionalState = part(2)};
}

/// A piece code and its weight.
Hat::Option readOption(const LevelText& text, int index, const std::string& option, char separator) {
    const List<std::string> halves = split(option, separator);
    if (halves.size() != 2) text.reject(index, fmt::format("\"{}\" is not code{}weight", option, separator));
    const Hat::Option read{text.numberIn(halves[0], index), text.numberIn(halves[1], index)};
    if (read.weight < 0) text.reject(index, fmt::format("\"{}\" has a negative weight", option));
    if (read.code == PieceCode::MagicBox) text.reject(index, "a magic box made in play would have no settings");
    return read;
}

/// The box reads its own settings when it is built. They are tested here, where a fault can name its token.
void checkMagicBox(const LevelText& text, int index, const List<std::string>& parts) {
    if (parts.size() < 6) text.reject(index, "a magic box needs six parts: 830_moves_draws_state_listA_listB");
    text.numberIn(parts[1], index);
    text.numberIn(parts[2], index);
    // The two lists are joined with the comma that also parts their options, so one loop tests
    // both.
    for (const std::string& option : split(parts[4] + "," + parts[5], ',')) readOption(text, index, option, ':');
}

TxtJewelObj readPiece(const LevelText& text, int index) {
    const List<std::string> parts = split(text.token(index), '_');
    // `readEntry` would keep three parts at most, so a box, which needs six, is kept whole in
    // `info` instead.
    if (tryParseInt(parts.first()) != PieceCode::MagicBox) return readEntry<TxtJewelObj>(text, index);
    checkMagicBox(text, index, parts);
    return {.Type = PieceCode::MagicBox, .info = parts};
}

Hat readHat(const LevelText& text, int index) {
    const List<std::string> parts = split(text.token(index), '_');
    const int marker = tryParseInt(parts.first()).value_or(0);
    // A token that does not start with a marker from 1 to `plainOnly` means no hat, and is not an
    // error.
    if (marker < 1 || marker > Hat::plainOnly) return {};

    Hat hat{.marker = marker};
    if (!hat.hasOptions()) return hat;
    for (int i = 1; i < parts.size(); ++i) hat.options.add(readOption(text, index, parts[i], '+'));
    // `Hats::drawOption` takes a remainder by this sum, so 0 would be a division by zero. Negative
    // weights were refused above, so three zeros are the one way to reach it.
    if (hat.drawWeights() == std::array{0, 0, 0}) text.reject(index, "the hat's weights sum to 0");
    return hat;
}

}  // namespace

Grid<TxtCellObj> readCellMap(const LevelText& text) {
    return text.grid([&](int index) { return readEntry<TxtCellObj>(text, index); });
}

Grid<TxtJewelObj> readPieceMap(const LevelText& text) {
    return text.grid([&](int index) { return readPiece(text, index); });
}

Grid<Hat> readHatMap(const LevelText& text) {
    return text.grid([&](int index) { return readHat(text, index); });
}
