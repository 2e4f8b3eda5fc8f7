/*
 * Checks levels that have several boards or a jigsaw set against the rules for such layouts, and
 * gathers the faults as text. Rules::check passes other levels at once and sends the rest to
 * exactly one of three checks: long board, sequence or jigsaw set. Faults pile up in faults_, so
 * one run reports them all. The static layoutCheck ties this into the content check, and adds the
 * rules of the lesson level for its one file.
 */
#include "multiboard/LayoutRules.h"

#include "board/MultiCell.h"
#include "board/cells/CellRules.h"
#include "board/level/LevelCheck.h"
#include "engine/assets/ContentCheck.h"
#include "multiboard/JigsawBoards.h"
#include "pieces/LevelSupply.h"

namespace {

using enum PieceKind;
using NamedBoard = LevelFile::NamedBoard;

/// A place of a jigsaw set that holds no board.
constexpr std::string_view emptyPlace = "0";

/// The states of a direction key: the four directions locked, then the same open.
constexpr int directions = 4;

bool isOpen(const TxtJewelObj& key) {
    return key.AdditionalState > directions;
}

Direction directionOf(const TxtJewelObj& key) {
    // Any other state becomes None, which checkKeys then reports as leading to no board.
    if (key.AdditionalState < 1 || key.AdditionalState > 2 * directions) return Direction::None;
    // States 1 to 4 and 5 to 8 fold onto the same four directions: state 6 gives 5 % 4 + 1 = 2, as
    // state 2 does. The cast relies on Direction numbering them from 1.
    return static_cast<Direction>((key.AdditionalState - 1) % directions + 1);
}

bool isKeyAnchor(const TxtJewelObj& entry) {
    // A key can cover several squares; looking for the one with ChildType 1 counts each key once.
    return entry.Type == PieceCode::Fangxiang && entry.ChildType == 1;
}

bool isBeltOrTrack(const TxtCellObj& entry) {
    const Cell cell = CellRules::SetCell(entry, {0, 0});
    return cell.beltDirection() != Direction::None || cell.trackDirection() != Direction::None;
}

template <class T, class Test>
bool anyOf(const Grid<T>& grid, Test test) {
    return std::any_of(grid.begin(), grid.end(), test);
}

int plateKindOf(const ChildMap& board, int otherwise) {
    const int goal = board.info.indexIf([](const Goal& candidate) { return GoalKind::isPlate(candidate.kind); });
    return goal < 0 ? otherwise : board.info[goal].kind;
}

class Rules {
public:
    // Keeps references into the level, which must outlive this object. The first board is taken
    // here, so the list must not be empty.
    explicit Rules(const LevelFile& level) : level_(level), start_(level.boards.first()) {}

    List<std::string> check() {
        if (level_.furtherCount() == 0 && level_.jigsawSet.empty()) return {};
        for (const NamedBoard& board : level_.boards)
            refuseIf(anyOf(board.board->CellMap, isBeltOrTrack), board, "only a single board can have belts or tracks");

        // The long board is tested first, so one with a jigsaw set is refused in checkLongBoard
        // and not checked as a set.
        if (level_.isLongMap)
            checkLongBoard();
        else if (level_.jigsawSet.empty())
            checkSequence();
        else
            checkJigsawSet();
        return faults_;
    }

private:
    void refuseIf(bool broken, const NamedBoard& board, std::string_view why) {
        if (broken) faults_.add(fmt::format("board \"{}\": {}", board.name, why));
    }

    void checkSequence() {
        // A board without a plate goal falls back to the first board's kind and passes; a first
        // board without one counts as Panzi.
        const int skin = plateKindOf(level_.first(), GoalKind::Panzi);
        for (const NamedBoard& board : level_.boards)
            refuseIf(plateKindOf(*board.board, skin) != skin, board,
                     fmt::format("its plates look like the first board's, so their goal must be of kind {}", skin));
    }

    void checkJigsawSet() {
        refuseIf(level_.first().Type != GameMode::Clear || level_.first().Is_Fall, start_,
                 "a jigsaw set needs goals to collect, and no drop targets");

        for (const std::string& name : level_.jigsawSet)
            if (name != emptyPlace && !boardNamed(name))
                faults_.add(
                    fmt::format("the set names \"{}\", which is neither this level nor a board on its list", name));

        // A search outward from the start board. The list grows while the loop runs, hence the
        // index, and a board is added once, so keys that lead back do not make it endless.
        List<const NamedBoard*> reached = {&start_};
        for (int i = 0; i < reached.size(); ++i)
            for (const NamedBoard* next : checkKeys(*reached[i]))
                if (!reached.contains(next)) reached.add(next);
        for (const NamedBoard& board : level_.boards) refuseIf(!reached.contains(&board), board, "no key leads to it");
    }

    /// Returns the boards to which they lead.
    List<const NamedBoard*> checkKeys(const NamedBoard& board) {
        List<const NamedBoard*> neighbours;
        int locks = 0;
        for (const TxtJewelObj& key : board.board->JewelMap) {
            if (!isKeyAnchor(key)) continue;
            // Adds 1 for a locked key and 0 for an open one.
            locks += !isOpen(key);
            // A bad state or a step off the set gives index -1, and an empty place names no board;
            // both end as null and are reported.
            const NamedBoard* next =
                boardAt(JigsawBoards::boardBehindKey(level_.jigsawSet.indexOf(board.name), directionOf(key)));
            refuseIf(!next, board, fmt::format("its key of state {} leads to no board", key.AdditionalState));
            if (next) neighbours.add(next);
        }
        refuseIf(neighbours.empty(), board, "it needs a key that leads on or back");
        // Supply is counted on this board alone: two locked keys with one key piece here are
        // refused, even if another board has a spare.
        refuseIf(locks > LevelSupply({board.board.get()}).of(codeOf(Yaoshi)), board,
                 "each locked key needs a key piece");
        return neighbours;
    }

    const NamedBoard* boardAt(int index) const { return index >= 0 ? boardNamed(level_.jigsawSet[index]) : nullptr; }

    const NamedBoard* boardNamed(const std::string& name) const {
        for (const NamedBoard& board : level_.boards)
            if (board.name == name) return &board;
        return nullptr;
    }

    void checkLongBoard() {
        const ChildMap& top = level_.first();
        refuseIf(top.Type != GameMode::Clear, start_, "a long board scrolls only with goals to collect");
        refuseIf(top.is_Maozi || top.is_limit != 0 || !level_.jigsawSet.empty(), start_,
                 "a long board cannot have hats, guided moves or a jigsaw set");

        bool hasEgg = false;
        // One egg in any segment is enough, but the forbidden pieces are refused segment by
        // segment.
        for (const NamedBoard& segment : level_.boards) {
            const LevelSupply supply({segment.board.get()});
            hasEgg = hasEgg || supply.has(Honey_egg);
            const bool hasBasket =
                anyOf(segment.board->JewelMap, [](auto& entry) { return entry.Type == PieceCode::Basket; });
            refuseIf(hasBasket || supply.of(GoalKind::Panzi) > 0 || supply.has(Shaoping) || supply.has(MagicBox) ||
                         supply.has(ChainBox_B),
                     segment, "a long board cannot have plates, baskets, flasks, magic boxes or vine boxes");
        }
        // With a drop goal the rows and the targets are checked, and eggs are not required.
        if (top.Is_Fall)
            checkFollowing();
        else
            refuseIf(!hasEgg, start_, "a long board needs honey eggs or a drop goal");
    }

    void checkFollowing() {
        const int source = level_.LongMapSourceRow, target = level_.LongMapTargetRow;
        refuseIf(source < 2 || source > 10 || target < 2 || target > 8, start_,
                 "the source row must be from 2 to 10, and the target row from 2 to 8");

        // Looks at the first segment alone, so a target in a later one does not satisfy this.
        const LevelSupply supply({&level_.first()});
        refuseIf(!supply.has(Fall) && !supply.has(Fall_B), start_, "the window needs a drop target to follow");
        const auto isPlain = [](const TxtJewelObj& entry) {
            return Colour::isOrdinary(entry.Type) || entry.Type == PieceCode::Random;
        };
        refuseIf(!anyOf(level_.first().JewelMap, isPlain), start_, "new drop targets need plain pieces to replace");

        // A target that comes to rest any higher never draws the window to the bottom, where it is collected.
        const NamedBoard& last = level_.boards.last();
        bool reachesDown = false;
        // With a source row of 2 this accepts a cell at y 0 or 1, in any column, that is not a
        // hole.
        for (GridPos square : allSquares)
            reachesDown = reachesDown || (square.y < source && last.board->CellMap(square).Type != CellCodes::Hole);
        refuseIf(!reachesDown, last, fmt::format("it needs a cell in its lowest {} rows", source));
    }

    const LevelFile& level_;
    const NamedBoard& start_;
    List<std::string> faults_;
};

const ContentCheck layoutCheck("layouts", [](ContentReport& report) {
    // Gives main/44/44.txt. generic_string uses forward slashes on each platform, so the
    // comparison below works on Windows too.
    const std::string lessonFile = fmt::format("main/{0}/{0}.txt", JigsawBoards::lessonLevel);
    forEachLevel(report, [&](const LevelFile& level, const std::filesystem::path& file) {
        List<std::string> faults = LayoutRules::faultsOf(level);
        if (file.generic_string().ends_with(lessonFile)) faults.addAll(LayoutRules::lessonFaultsOf(level));
        for (const std::string& fault : faults) report.fault(file, 0, fault);
    });
});

}  // namespace

List<std::string> LayoutRules::faultsOf(const LevelFile& level) {
    return Rules(level).check();
}

List<std::string> LayoutRules::lessonFaultsOf(const LevelFile& level) {
    const ChildMap& board = level.first();
    const GridPos underArrow[] = {{6, 1}, {7, 1}, {6, 2}, {7, 2}};
    const auto isTheKey = [&](GridPos anchor) {
        // The key must cover exactly these four squares: a larger patch fails by its size, a
        // shifted one by the squares it lacks.
        const List<GridPos> squares = GetSameTypePosList(board.JewelMap, anchor, PieceCode::Fangxiang);
        return isOpen(board.JewelMap(anchor)) && squares.size() == std::ssize(underArrow) &&
               std::all_of(std::begin(underArrow), std::end(underArrow),
                           [&](GridPos pos) { return squares.contains(pos); });
    };

    List<std::string> faults;
    if (board.limitStep != 1) faults.add("the lesson needs one guided move");
    // Any of the four may be the anchor, so each is tried.
    if (std::none_of(std::begin(underArrow), std::end(underArrow), isTheKey))
        faults.add("the lesson needs an open direction key on the squares (6, 1) to (7, 2)");
    return faults;
}
