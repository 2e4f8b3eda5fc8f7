/*
 * Turns the small pictures and settings of a `TestLevel` into the tab-separated texts that a level
 * is read from. `texts` parses the pictures into grids, writes them out square by square, and adds
 * goals, guided moves and settings under names derived from the level's own. Further boards are
 * added by recursion, and `install` hands the whole to `LevelSource`.
 */
#include "support/TestLevel.h"

#include "board/level/LevelSource.h"
#include "engine/base/Text.h"

namespace {

using Picture = Grid<std::string>;

// Reversing the rows gives the last one y = 0: in "a b / c d", c lands at (0, 0) and b at (1, 1).
// Blank rows are dropped first, so a trailing "/" shifts nothing.
Picture parsePicture(const std::string& text) {
    const auto isBlank = [](const std::string& piece) { return trim(piece).empty(); };
    List<std::string> rows = split(replace(text, "/", "\n"), '\n');
    rows.removeIf(isBlank);
    rows.reverse();

    Picture picture;
    for (int y = 0; y < rows.size(); ++y) {
        List<std::string> entries = split(rows[y], ' ');
        entries.removeIf(isBlank);
        for (int x = 0; x < entries.size(); ++x) picture(x, y) = entries[x];
    }
    return picture;
}

template <class EntryAt>
std::string mapText(EntryAt entryAt) {
    std::string text;
    for (int index = 0; index < boardSquares; ++index) {
        const GridPos pos = squareOfEntry(index);
        text += entryAt(pos) + (pos.x == boardSize - 1 ? '\n' : '\t');
    }
    return text;
}

bool isHole(const std::string& piece) {
    return piece.empty() || piece == "#";
}

std::string orDefault(const std::string& entry, int code) {
    return entry.empty() || entry == "." ? toText(code) : entry;
}

std::string goalText(const TestLevel& level) {
    // Outside Clear mode `goals` is not used; a map of zeros and a 1 take its place.
    if (level.mode != GameMode::Clear) return mapText([](GridPos) { return std::string("0"); }) + "1\n";
    std::string text = toText(level.goals.size());
    for (const Goal& goal : level.goals) text += fmt::format("\n{}\t{}", goal.kind, goal.count);
    return text;
}

std::string guidedText(const List<GridPos>& squares) {
    // Squares come in pairs: four of them give a count of 2, then four lines.
    std::string text = toText(squares.size() / 2);
    for (GridPos square : squares) text += fmt::format("\n{}\t{}", square.x, square.y);
    return text;
}

std::string settingsText(const TestLevel& level) {
    // Unused hats or sets are named "0" here, though `texts` still adds a text for them.
    const auto textIf = [&](bool used, const char* suffix) { return used ? level.name + suffix : "0"; };
    std::string text = fmt::format("{}\t{}_goal\t{}\t0\t{:d}\t{:d}\t{}\t0\t0\n", codeOf(level.mode), level.name,
                                   level.steps, level.refill, !level.guided.empty(), level.name + "_guide");
    text += fmt::format("{:d}\t{}_long\t0\t{}\t{}\t0\tBan\n", level.isLong, level.name,
                        textIf(!level.hats.empty(), "_hats"), textIf(!level.jigsawSet.empty(), "_set"));
    // All ten weights are written; those an initializer leaves out are zeros.
    for (int weight : level.weights) text += toText(weight) + "\t";
    text += fmt::format("{}_pieces\n{}", level.name, level.boards.size());
    for (const TestLevel& board : level.boards) text += "\t" + board.name;
    return text + "\n";
}

}  // namespace

std::string TestLevel::randomPieces(int columns, int rows) {
    const std::string row = join(List<std::string>::filled(columns, "."), " ");
    return join(List<std::string>::filled(rows, row), "/");
}

Bundle::Texts TestLevel::texts() const {
    const Picture pieceAt = parsePicture(pieces), cellAt = parsePicture(cells), hatAt = parsePicture(hats);
    // A "." in `cells` becomes a hole over "#" and a plain cell over "0"; an explicit entry wins
    // over both.
    const auto cell = [&](GridPos pos) {
        return orDefault(cellAt(pos), isHole(pieceAt(pos)) ? CellCodes::Hole : CellCodes::Plain);
    };
    // "-" gives no piece, as a hole does, but leaves the cell plain.
    const auto piece = [&](GridPos pos) {
        const std::string& entry = pieceAt(pos);
        return isHole(entry) || entry == "-" ? toText(PieceCode::None) : orDefault(entry, PieceCode::Random);
    };

    Bundle::Texts all = {
        {name, mapText(cell) + settingsText(*this)},
        {name + "_pieces", mapText(piece)},
        {name + "_hats", mapText([&](GridPos pos) { return orDefault(hatAt(pos), 0); })},
        {name + "_goal", goalText(*this)},
        {name + "_guide", guidedText(guided)},
        {name + "_long", "3\t6"},
        {name + "_set", join(jigsawSet, "\t")},
    };
    for (const TestLevel& board : boards) all.merge(board.texts());
    return all;
}

void TestLevel::install() const {
    LevelSource::use(Bundle(texts()));
}
