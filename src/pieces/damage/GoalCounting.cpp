/*
 * Lowers the level's goals as pieces break or reach the bottom, starts the flights that show it
 * and asks for the win check. `TargetCheck` serves broken pieces and opened covers, while
 * `jewlStarCheck` collects drop targets. Both change the counts in `controller().Target` at once,
 * before any flight is started or the win is checked.
 */
#include "pieces/damage/GoalCounting.h"

#include <optional>

#include "board/GribManager.h"
#include "board/SpawnController.h"
#include "board/cells/CellObj.h"
#include "match/Resolution.h"
#include "pieces/damage/Damage.h"
#include "play/GameController.h"
#include "play/LevelGoals.h"
#include "play/StepCounter.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/GoalFlights.h"

namespace {

std::optional<int> goalKindOf(const Jewel& jewel) {
    using enum PieceKind;
    // A colour goal uses the colour itself as its kind; the others use the code of the piece's
    // kind.
    if (jewel.Type == Jewel && Colour::canMatch(jewel.JewelType)) return jewel.JewelType;
    if (isAnyOf(jewel.Type, Ice, Mouse, JewelIce, Honey_egg, Soda, Pot, Qiqiu, Foam, Basket, A_To_B_Satrt))
        return codeOf(jewel.Type);
    return std::nullopt;
}

void checkWin() {
    controller().steps().WinChecker(controller().GameType);
}

void showCount(const Ref<JewelObj>& piece, int goal, const Ref<Object>& start, float waitTime) {
    GoalFlights& flights = EffectSpawner::effect->flights();
    switch (piece->jewel.Type) {
    case PieceKind::Ice:
        checkWin();
        return flights.ObjTargetMove(Damage::placeOf(piece), GoalFlights::Token::Ice, goal);
    case PieceKind::JewelIce:
        checkWin();
        return flights.ObjTargetMove(Damage::placeOf(piece), GoalFlights::Token::Honey, goal);
    case PieceKind::Pot:
        checkWin();
        return flights.BaomihuaTargetMove(piece, piece->square(), goal, waitTime);
    case PieceKind::Soda:
    case PieceKind::Qiqiu:
    case PieceKind::Foam:
        // These three have no flight, so the shown count is changed directly.
        controller().goals().TargetCountChange(goal);
        return checkWin();
    case PieceKind::Jewel:
        return flights.TargetMove(piece, Damage::placeOf(piece), goal, {}, waitTime);
    default:
        return flights.TargetMove(piece, piece->square(), goal, start, waitTime);
    }
}

bool standsAtTheBottom(GridPos square) {
    const GribManager& cells = *GribManager::cell;
    // On a long map nothing counts as the bottom while `curlongMapRow` is above 0.
    if (cells.isLongMap && cells.longMap.curlongMapRow > 0) return false;
    // Any cell lower in the column rules the square out, though holes do not: for (3,2) it looks
    // at (3,0) and (3,1). At y 0 the loop is empty and the answer is yes.
    for (int y = 0; y < square.y; ++y)
        if (liveBoard().GribCellObj(square.x, y)) return false;
    return true;
}

}  // namespace

void GoalCounting::TargetCheck(Ref<JewelObj> tmp, Ref<Object> start, float waitTime) {
    List<Goal>& goals = controller().Target;
    if (goals.empty()) return;

    const std::optional<int> kind = goalKindOf(tmp->jewel);
    for (int i = 0; i < goals.size(); ++i) {
        // An empty `kind` differs from every number, so a piece that is no goal matches nothing.
        // The second test keeps a finished goal from going below zero.
        if (goals[i].kind != kind || goals[i].count < 1) continue;
        // Lowered before `showCount`, which may run the win check itself.
        --goals[i].count;
        showCount(tmp, i, start, waitTime);
    }
    checkWin();
}

void GoalCounting::checkAllClear() {
    if (controller().GameType == GameMode::AllClear) checkWin();
}

void JewelObj::jewlStarCheck() {
    // `is_destroy` stops a piece that is checked again from being collected twice.
    if (jewel.is_destroy || !standsAtTheBottom(square())) return;
    jewel.is_destroy = true;

    GameController& game = controller();
    for (int i = 0; i < game.Target.size(); ++i) {
        if (!GoalKind::isDrop(game.Target[i].kind)) continue;
        // A finished goal is not lowered further, but the piece is still taken off the board
        // below.
        if (game.Target[i].count >= 1) {
            EffectSpawner::effect->flights().TargetJiMove(square(), i);
            ++game.FallCollectCount;
            game.FallCollectType.add(jewel.Type);
            --game.Target[i].count;
        }
        checkWin();
    }

    game.unsettle();
    // The square must be empty before `dropjewel` runs, so that the pieces can fall into it.
    Damage::takeAway(this);
    game.resolution().dropjewel();
    SpawnController::spawn->DELAY = 0;
}
