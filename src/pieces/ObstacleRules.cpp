/*
 * Tests the obstacles and goals of a level from its file records, without a live board, and
 * gathers each breach as text. Every board first goes through the rules for its belts, tracks and
 * single squares; then the goals are held against what the boards can supply. Neither part stops
 * at a breach, so one run can report several. A constant at namespace scope hands the whole to the
 * content check, which runs it over the levels.
 */
#include "pieces/ObstacleRules.h"

#include "board/MultiCell.h"
#include "board/cells/CellRules.h"
#include "board/level/LevelCheck.h"
#include "board/spawn/PieceCodes.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "pieces/LevelSupply.h"
#include "pieces/obstacles/Belts.h"
#include "pieces/obstacles/MagicBoxObj.h"

namespace {

using enum PieceKind;

/// The rules for one board.
class BoardRules {
public:
    // Keeps references to the level, the board and the list of faults, so all three must outlive
    // this object.
    BoardRules(const LevelFile& level, const LevelFile::NamedBoard& board, List<std::string>& faults)
        : level_(level), name_(board.name), board_(*board.board), faults_(faults) {
        // Holes stay empty here, and that is how the later tests tell a square without a cell. All
        // cells are worked out before any check, since belts and tracks are followed from square
        // to square.
        for (GridPos pos : allSquares)
            if (board_.CellMap(pos).Type != CellCodes::Hole) cells_(pos) = CellRules::SetCell(board_.CellMap(pos), pos);
    }

    void check() {
        if (const GridPos belt = Belts::firstBrokenBelt(cells_); belt != noPos)
            refuse(belt, "a belt must close into a loop, or span its whole row or column");
        for (GridPos pos : allSquares)
            if (cells_(pos)) checkSquare(pos);
    }

private:
    void refuse(GridPos pos, std::string_view why) {
        faults_.add(fmt::format("board \"{}\" at ({}, {}): {}", name_, pos.x, pos.y, why));
    }

    // The lookup allows a square off the board, which checkTrack needs when a track runs over the
    // edge.
    PieceKind kindAt(GridPos pos) const { return PieceCodes::recordOf(board_.JewelMap.orEmpty(pos).Type).Type; }

    void checkSquare(GridPos pos) {
        const PieceKind kind = kindAt(pos);
        const bool isMultiCell = isAnyOf(kind, Shaoping, Basket, Fangxiang);
        if (cells_(pos)->beltDirection() != Direction::None && (isMultiCell || isAnyOf(kind, A_To_B_Satrt, A_To_B_End)))
            refuse(pos, "a belt cannot carry a transporter, its end marker or anything of several cells");
        if (cells_(pos)->trackDirection() != Direction::None && (isMultiCell || kind == MagicBox))
            refuse(pos, "a track must be free of baskets, flasks, direction keys and magic boxes");
        if (board_.Type == GameMode::AllClear && isAnyOf(kind, Iron, Monster, MagicBox, Shaoping))
            refuse(pos, "this cannot be removed, so the board can never be cleared");
        // The set belongs to the level, not to the board, so one set serves the direction keys of
        // all its boards.
        if (kind == Fangxiang && level_.jigsawSet.empty()) refuse(pos, "a direction key needs a jigsaw set");

        if (kind == A_To_B_Satrt) checkTrack(pos);
        // Only the square with ChildType 1 starts the check, so a basket is not reported once for
        // each of its squares.
        if (kind == Basket && board_.JewelMap(pos).ChildType == 1) checkBasket(pos);
        if (kind == MagicBox) checkBox(pos, board_.JewelMap(pos).info);
    }

    void checkTrack(GridPos start) {
        List<GridPos> track;
        GridPos pos = start;
        // Follows the track until it meets a square that is no track, leaves the board or comes
        // back to a square already passed. Without the last test a closed loop would never end.
        // For cells (2, 5), (3, 5) and (4, 5) that point right, pos stops at (5, 5), where the end
        // marker must stand.
        for (; cells_.orEmpty(pos) && cells_(pos)->trackDirection() != Direction::None && !track.contains(pos);
             pos += stepOf(cells_(pos)->trackDirection()))
            track.add(pos);

        // If pos is in the list, the walk ended in a loop, which is refused even where an end
        // marker stands on it.
        if (track.empty())
            refuse(start, "a transporter must start on a track");
        else if (track.contains(pos) || kindAt(pos) != A_To_B_End)
            refuse(start, "the transporter's track must lead to an end marker on a cell that is no track");
        // The supply covers the whole board with its draw list and what hats and boxes can make,
        // so a drop target refuses the track even if it starts in another column.
        const LevelSupply supply({&board_});
        if (supply.has(Fall) || supply.has(Fall_B))
            refuse(start, "a drop target could come onto the transporter's track");
    }

    void checkBasket(GridPos anchor) {
        const List<GridPos> squares = GetSameTypePosList(board_.JewelMap, anchor, PieceCode::Basket);
        int chicks = 0;
        // The chicks are spread over the squares as AdditionalState and only their sum counts.
        // Four squares with 1, 1, 1 and 2 make 5, which is over the room of 4.
        for (GridPos pos : squares) chicks += board_.JewelMap(pos).AdditionalState;
        const int room = squares.size() == 4 ? 4 : 6;
        if (chicks < 1 || chicks > room)
            refuse(anchor, fmt::format("this basket holds 1 to {} chicks, not {}", room, chicks));
    }

    void checkBox(GridPos pos, const List<std::string>& entry) {
        if (parseInt(entry[1]) < 1 || parseInt(entry[2]) < 1)
            refuse(pos, "a magic box needs at least one move and one draw");
        for (int table : {MagicBoxObj::firstListPart, MagicBoxObj::secondListPart}) {
            // Each list has its own sum: 60 in one and 60 in the other pass, while 60 and 50 in
            // the same list make 110 and are refused. A sum below 100 is accepted.
            int percent = 0;
            for (const MagicBoxObj::Option& option : MagicBoxObj::parseOptions(entry[table])) {
                percent += option.percent;
                // Refused whatever its percent, even 0, although LevelSupply leaves such an option
                // out of its count.
                if (isAnyOf(PieceCodes::recordOf(option.code).Type, Shaoping, Basket, Fangxiang, MagicBox,
                            A_To_B_Satrt))
                    refuse(pos, fmt::format("a magic box cannot make piece {}", option.code));
            }
            if (percent > 100) refuse(pos, "the percents of a magic box's list sum to more than 100");
        }
    }

    const LevelFile& level_;
    const std::string& name_;
    const ChildMap& board_;
    List<std::string>& faults_;
    Belts::Cells cells_;
};

List<std::string> goalFaults(const List<Goal>& goals, const LevelSupply& supply) {
    List<std::string> faults;
    // Index 0 is Fall and index 1 is Fall_B; below, the comparison with Fall_B serves as the
    // index. The goals are looked at as well as the supply, because LevelSupply calls a drop goal
    // endless even when no board places such a piece.
    bool hasDropKind[2] = {supply.has(Fall), supply.has(Fall_B)};
    for (const Goal& goal : goals) {
        if (GoalKind::isDrop(goal.kind)) hasDropKind[goal.kind == codeOf(Fall_B)] = true;
        // A goal equal to the supply passes: 9 plates allow a goal of 9, but not of 10.
        if (goal.count > supply.of(goal.kind))
            faults.add(fmt::format("its goal is {} of kind {}, but it can give only {}", goal.count, goal.kind,
                                   supply.of(goal.kind)));
        if (goal.kind == codeOf(Ice) && supply.hasEighthColour())
            faults.add("the eighth colour, which flasks also throw, would count for its ice goal");
    }
    if (hasDropKind[0] && hasDropKind[1]) faults.add("it has both kinds of drop target");
    return faults;
}

const ContentCheck obstacleCheck("obstacles", [](ContentReport& report) {
    forEachLevel(report, [&](const LevelFile& level, const std::filesystem::path& file) {
        for (const std::string& fault : ObstacleRules::faultsOf(level)) report.fault(file, 0, fault);
    });
});

}  // namespace

List<std::string> ObstacleRules::faultsOf(const LevelFile& level) {
    List<std::string> faults;
    List<const ChildMap*> all;
    for (const LevelFile::NamedBoard& board : level.boards) {
        BoardRules(level, board, faults).check();
        all.add(board.board.get());
    }

    // Boards in sequence each have their own goals; the others serve those of the first.
    const bool sharesGoals = level.isLongMap || !level.jigsawSet.empty();
    // With shared goals the supplies are summed and the loop ends after the first board. Two
    // boards with 5 and 7 plates then allow a goal of 12; in sequence, the first allows 5 and the
    // second 7.
    for (const auto& [name, board] : level.boards) {
        for (const std::string& fault :
             goalFaults(board->info, LevelSupply(sharesGoals ? all : List<const ChildMap*>{board.get()})))
            faults.add(fmt::format("board \"{}\": {}", name, fault));
        if (sharesGoals) break;
    }
    return faults;
}
