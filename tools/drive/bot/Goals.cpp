/*
 * Puts a number on a swap by what it would do for the level's open goals, and tells whether the
 * board still holds anything to do for them. valueOf adds goal bonuses to the weights of
 * MoveEvaluation, while hasWork walks the squares. Both judge a piece by servesGoal, which looks
 * at the goals as they stand now.
 */
#include "drive/bot/Goals.h"

#include "match/MoveEvaluation.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "play/GameController.h"

namespace {

constexpr int matchedGoalWeight = 40;
constexpr int obstacleWeight = 30, goalObstacleWeight = 100;
/// The shared weights give nothing for a colour or six piece swapped with a plain one.
constexpr int colourClearWeight = 300, goalColourClearWeight = 500;

// A goal whose count has come down to 0 is met and draws no more moves.
bool isWanted(int kind) {
    return controller().Target.indexIf([&](const Goal& goal) { return goal.kind == kind && goal.count > 0; }) >= 0;
}

// Goals name colours and piece kinds in one range of numbers, so a piece of an ordinary colour is
// looked up by colour, and one that is not a plain jewel by its kind too.
bool servesGoal(const Jewel& jewel) {
    if (isJewel(jewel.Type) && Colour::isOrdinary(jewel.JewelType) && isWanted(jewel.JewelType)) return true;
    return jewel.Type != PieceKind::Jewel && isWanted(codeOf(jewel.Type));
}

bool isGoalCell(const Cell& cell) {
    if (cell.CellType > 0 && cell.Type == CellKind::Jam) return isWanted(GoalKind::JamFloor);
    if (cell.CellType > 0 && cell.Type == CellKind::SoapWater)
        return isWanted(GoalKind::IceFloor) || isWanted(controller().PanZiType);
    return isWanted(GoalKind::CaoPing) && !isAnyOf(cell.Type, CellKind::Caiping, CellKind::Airwall);
}

int valueOfLawn(const Board& board, SquareSet matched) {
    int lawn = 0;
    for (GridPos square : matched) lawn += board.cellIs(square, CellKind::Caiping);
    // A match of 4 squares with one on lawn earns (4 - 1) * 100 = 300; a match that touches no
    // lawn earns nothing.
    return lawn > 0 && isWanted(GoalKind::CaoPing) ? (matched.size() - lawn) * goalObstacleWeight : 0;
}

}  // namespace

int bot::valueOf(const MoveSearch::SupportPos& move) {
    const Board& board = liveBoard();
    const Ref<JewelObj> mover = board.JewelGribScript(move.m_grid1), other = board.JewelGribScript(move.m_grid0);
    const int value = MoveEvaluation::GetJewelPower(mover, other);
    if (move.twoPowerORMAGIC) {
        const bool clearsGoal = servesGoal(mover->jewel) || servesGoal(other->jewel);
        return std::max(value, clearsGoal ? goalColourClearWeight : colourClearWeight);
    }

    SquareSet matched = move._destroyList;
    matched.add(move.m_grid0);
    int bonus = valueOfLawn(board, matched);
    if (servesGoal(mover->jewel)) bonus += matchedGoalWeight * matched.size();
    for (GridPos square : matched.grown() - matched) {
        const Jewel* jewel = board.jewelAt(square);
        if (!jewel || isJewel(jewel->Type) || !isBlastKind(jewel->Type)) continue;
        bonus += servesGoal(*jewel) ? goalObstacleWeight : obstacleWeight;
    }
    // A match of 3 wanted pieces beside one goal obstacle and one other has a bonus of 3 * 40 +
    // 100 + 30 = 250.
    return value + bonus;
}

bool bot::hasWork() {
    const Board& board = liveBoard();
    const bool lockedIn = board.FangxiangList.indexIf([](const auto& key) { return key && key->Is_lock; }) >= 0;
    for (GridPos square : allSquares) {
        const Jewel* jewel = board.jewelAt(square);
        const Cell* cell = board.cellAt(square);
        // A Yaoshi piece counts as work only while some direction key is locked.
        if (jewel && (servesGoal(*jewel) || (lockedIn && jewel->Type == PieceKind::Yaoshi))) return true;
        if (cell && isGoalCell(*cell)) return true;
    }
    return false;
}
