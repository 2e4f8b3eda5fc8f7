/*
 * Adds up what the level files place, draw or can make, by kind, and answers how large a goal may
 * be. The constructor fills one map from all its boards, so their supplies are summed; after that
 * the object is only read. Sources that can give again and again enter as a large constant instead
 * of a true count.
 */
#include "pieces/LevelSupply.h"

#include "board/cells/CellRules.h"
#include "board/spawn/PieceCodes.h"
#include "pieces/obstacles/MagicBoxObj.h"

namespace {

// Totals are capped here after each addition, so two endless sources give 1,000,000 and not
// 2,000,000, and the sums cannot creep toward overflow.
constexpr int endless = 1'000'000;
/// Counted under this kind, since they are no goal until lawn has spread to them.
constexpr int plainCells = -1;

}  // namespace

LevelSupply::LevelSupply(const List<const ChildMap*>& boards) {
    for (const ChildMap* board : boards) addBoard(*board);
}

int LevelSupply::of(int goalKind) const {
    const auto count = [this](int kind) { return counts_.contains(kind) ? counts_.at(kind) : 0; };
    const auto endlessIf = [](bool condition) { return condition ? endless : 0; };

    if (Colour::isOrdinary(goalKind) || GoalKind::isDrop(goalKind)) return endless;
    if (GoalKind::isPlate(goalKind)) return count(GoalKind::Panzi);
    // Lawn needs a first cell to spread from. With 3 lawn cells and 40 plain ones the answer is
    // 40; with no lawn it is 0, however many plain cells there are.
    if (goalKind == GoalKind::CaoPing) return count(goalKind) > 0 ? count(plainCells) : 0;
    // Jam cells alone set a limit: 5 of them give 5. One JamBottle anywhere in the supply makes it
    // endless.
    if (goalKind == GoalKind::JamFloor) return std::max(count(goalKind), endlessIf(has(PieceKind::JamBottle)));
    if (goalKind == Colour::Eighth) return std::max(count(goalKind), endlessIf(hasEighth_));
    return count(goalKind);
}

void LevelSupply::addBoard(const ChildMap& board) {
    for (GridPos pos : allSquares) {
        const TxtCellObj& entry = board.CellMap(pos);
        if (entry.Type == CellCodes::Hole) continue;
        const CellKind kind = CellRules::SetCell(entry, pos).Type;
        if (kind == CellKind::Normal) add(plainCells, 1);
        if (kind == CellKind::Caiping) add(GoalKind::CaoPing, 1);
        if (kind == CellKind::SoapWater) add(GoalKind::IceFloor, 1);
        if (kind == CellKind::Jam) add(GoalKind::JamFloor, 1);
        // Only the plate entry whose ChildType is 1 is counted; other plate entries add nothing.
        if (entry.Type == CellCodes::Plate && entry.ChildType == 1) add(GoalKind::Panzi, 1);

        addPiece(board.JewelMap(pos), 1);
        // An option of weight 0 adds nothing. The others may come any number of times.
        for (const Hat::Option& option : board.maoziinfo(pos).options)
            if (option.weight > 0) addPiece({.Type = option.code}, endless);
    }
    for (int drawn : board.JewelTypeList) {
        if (drawn == Colour::Eighth) hasEighth_ = true;
        if (!Colour::canMatch(drawn)) add(drawn, endless);
    }
}

void LevelSupply::addPiece(const TxtJewelObj& entry, int count) {
    const Jewel jewel = PieceCodes::recordOf(entry.Type);
    // A basket counts by its contents, not as one piece: four squares with an AdditionalState of 1
    // each add 4 in all.
    add(codeOf(jewel.Type), jewel.Type == PieceKind::Basket ? entry.AdditionalState : count);
    // A cover whose JewelType lies above Six, None apart, holds an obstacle, which is counted
    // besides the cover itself.
    const bool holdsAnObstacle =
        isCover(jewel.Type) && jewel.JewelType > Colour::Six && jewel.JewelType != Colour::None;
    if (holdsAnObstacle) add(jewel.JewelType, count);
    if (isAnyOf(entry.Type, PieceCode::Eighth, PieceCode::Shaoping)) hasEighth_ = true;

    // The call nests, so a cover that a box can make also adds the obstacle inside it.
    for (int table = MagicBoxObj::firstListPart; table <= MagicBoxObj::secondListPart && entry.info.hasIndex(table);
         ++table)
        for (const MagicBoxObj::Option& option : MagicBoxObj::parseOptions(entry.info[table]))
            if (option.percent > 0) addPiece({.Type = option.code}, endless);
}

void LevelSupply::add(int kind, int count) {
    counts_[kind] = std::min(counts_[kind] + count, endless);
}
