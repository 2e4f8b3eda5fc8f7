/*
 * Parses a level file and the texts it names into a `LevelFile`. `LevelFile::read` reads the first
 * board, then the level's settings, and last the further boards, because the long-map and jigsaw
 * settings decide how those are read. A board takes its cells and weights from its own file, and
 * its pieces, goals, guides and hats from texts that the file names by token.
 */
#include "board/level/LevelFile.h"

#include "board/level/LevelEntries.h"
#include "board/level/LevelText.h"
#include "engine/base/Text.h"

namespace {

/// The places of a level file's settings, which follow its 81 cells.
enum Token {
    gameType = 81,
    goalText = 82,
    stepBudget = 83,
    refillSwitch = 85,
    guidedSwitch = 86,
    guidedText = 87,
    lineSwitch = 88,
    lineText = 89,
    longSwitch = 90,
    longText = 91,
    spareText1 = 92,
    hatText = 93,
    jigsawText = 94,
    spareText2 = 95,
    spareText3 = 96,
    firstWeight = 97,
    pieceText = 107,
    boardCount = 108,
    firstBoardName = 109,
};

constexpr int boardsInSet = 9;

bool namesText(const LevelText& file, Token token, std::string_view none = "0") {
    return trim(file.token(token)) != none;
}

int count(const LevelText& text, int index) {
    const int value = text.number(index);
    if (value < 0) text.reject(index, "a count cannot be negative");
    return value;
}

void readGoal(const LevelText& file, ChildMap& board) {
    const LevelText text = file.named(goalText);
    // `Type` must be set before this call, as it decides the layout: the other modes have 81
    // numbers, and `Map` has one more after them.
    if (board.Type != GameMode::Clear) {
        board.GameMap = text.grid([&](int index) { return text.number(index); });
        if (board.Type == GameMode::Map) board.whichMap = text.number(boardSquares);
        return;
    }
    // The count comes first, then a kind and an amount for each goal, so the second goal (`i` is
    // 1) is at tokens 3 and 4.
    for (int i = 0, goals = count(text, 0); i < goals; ++i) {
        board.info.add({text.number(2 * i + 1), count(text, 2 * i + 2)});
        if (GoalKind::isDrop(board.info.last().kind)) board.Is_Fall = true;
    }
}

void readGuidedMoves(const LevelText& text, ChildMap& board) {
    board.limitStep = count(text, 0);
    for (int move = 0; move < board.limitStep; ++move) {
        // A move takes four numbers, the x and y of two squares. Move 1 has its squares at tokens
        // 5 and 7, and `LimitList` gets two entries per move.
        for (int index : {4 * move + 1, 4 * move + 3}) {
            const GridPos square{text.number(index), text.number(index + 1)};
            if (!onBoard(square)) text.reject(index, "the square is off the board");
            board.LimitList.add(square);
        }
    }
}

void readGuides(const LevelText& file, ChildMap& board) {
    board.is_limit = file.number(guidedSwitch);
    if (board.is_limit != 0) readGuidedMoves(file.named(guidedText), board);

    board.is_limitLine = file.number(lineSwitch);
    if (board.is_limitLine > 0) {
        // Line guidance replaces the squares that a guided text may have put in the list.
        board.LimitList.clear();
        board.limitLineInfo = file.named(lineText).tokens();
    }
}

void readWeights(const LevelText& file, Board& board) {
    constexpr int heaviest = 1'000'000;  // So that no sum of them overflows.
    for (int i = 0; i < std::ssize(board.jewelinfo); ++i) {
        board.jewelinfo[i] = file.number(firstWeight + i);
        if (board.jewelinfo[i] > heaviest) file.reject(firstWeight + i, "the weight is too large");
    }
    // Fills `JewelTypeList`, which the next line searches, so the two cannot change places.
    SetJewelFollowInfo(board);
    if (board.JewelTypeList.indexIf(Colour::canMatch) < 0) file.reject(firstWeight, "no colour has a weight above 0");
}

std::shared_ptr<ChildMap> readSegment(const LevelText& file) {
    auto board = std::make_shared<ChildMap>();
    board->CellMap = readCellMap(file);
    board->JewelMap = readPieceMap(file.named(pieceText));
    return board;
}

std::shared_ptr<ChildMap> readBoard(const LevelText& file, bool hasOwnGoal) {
    auto board = readSegment(file);
    board->Type = static_cast<GameMode>(file.number(gameType));
    board->is_spawn = file.number(refillSwitch);
    if (hasOwnGoal) readGoal(file, *board);
    readGuides(file, *board);
    board->is_Maozi = namesText(file, hatText);
    if (board->is_Maozi) board->maoziinfo = readHatMap(file.named(hatText));
    readWeights(file, *board);
    return board;
}

List<std::string> readJigsawSet(const LevelText& file) {
    const LevelText text = file.named(jigsawText);
    List<std::string> names;
    for (int i = 0; i < boardsInSet; ++i) names.add(trim(text.token(i)));
    if (!names.contains(file.name())) text.reject(0, fmt::format("the set does not hold \"{}\"", file.name()));
    return names;
}

/// Nothing reads these texts, but a level that names one must have it.
void checkSpareTexts(const LevelText& file) {
    if (namesText(file, spareText1)) file.named(spareText1);
    if (namesText(file, spareText2)) file.named(spareText2);
    if (namesText(file, spareText3, "Ban")) file.named(spareText3);
}

}  // namespace

LevelFile LevelFile::read(const Bundle& bundle, const std::string& name) {
    const LevelText file(bundle, name);
    LevelFile level;
    level.boards.add({name, readBoard(file, true)});
    // The refill setting counts for the modes `Clear` and `Map`. In any other mode the first board
    // gets 0, whatever its file says.
    if (!isAnyOf(level.first().Type, GameMode::Clear, GameMode::Map)) level.first().is_spawn = 0;
    level.steps = file.number(stepBudget);

    level.isLongMap = file.number(longSwitch) > 0;
    if (level.isLongMap) {
        const LevelText rows = file.named(longText);
        level.LongMapSourceRow = rows.number(0);
        level.LongMapTargetRow = rows.number(1);
    }
    if (namesText(file, jigsawText)) level.jigsawSet = readJigsawSet(file);
    checkSpareTexts(file);

    for (int i = 0, further = count(file, boardCount); i < further; ++i) {
        const LevelText text = file.named(firstBoardName + i);
        // The count leaves out the first board: 2 means names at tokens 109 and 110, and three
        // boards in all. The further boards of a long map have cells and pieces alone, and those
        // of a jigsaw set have no goals of their own.
        level.boards.add({text.name(), level.isLongMap ? readSegment(text) : readBoard(text, level.jigsawSet.empty())});
    }
    if (level.furtherCount() == 0) level.isLongMap = false;
    return level;
}

void SetJewelFollowInfo(Board& board) {
    // Entry `i` is the piece code that weight `i` stands for, so the order must match that of the
    // weights in the level file.
    constexpr std::array kinds = {0, 1, 2, 3, 4, 5, 6, Colour::Eighth, codeOf(PieceKind::Soda), codeOf(PieceKind::Pot)};
    board.JewelTypeList.clear();
    board.JewelTypeProportion.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Weights below 1, negative ones too, are left out of both lists, which stay in step: 0,
        // 30, 0, 70 and then zeros give the kinds 1 and 3 with the weights 30 and 70.
        if (board.jewelinfo[i] < 1) continue;
        board.JewelTypeList.add(kinds[i]);
        board.JewelTypeProportion.add(board.jewelinfo[i]);
    }
}
