/*
 * Compares the live board with the state it must have at rest, and reports each breach as a line
 * of text. The faults come from two directions: from the grid to the pieces it holds, and from the
 * children of the spawner's parent object back to the grids, which finds pieces that are in the
 * scene but that no grid knows. A move, fall or clear under way breaks these rules in passing, so
 * the input test has to be asked first.
 */
#include "pieces/BoardAudit.h"

#include <fmt/core.h>

#include "board/JewelSpawner.h"
#include "board/SpawnController.h"
#include "pieces/JewelObj.h"
#include "pieces/motion/FallPath.h"
#include "play/GameController.h"

namespace {

/// The hint wobble and a bump against a wall stay within this of the cell.
constexpr float slack = 0.3f;

// The tests run in order and the first that fails is returned, so a square gives at most one line;
// null means that nothing is wrong.
const char* faultOf(const Board& board, GridPos pos, const JewelObj& piece) {
    const Jewel& jewel = piece.jewel;
    // A piece held by two squares can match only one of them, so this also finds duplicates.
    if (piece.square() != pos) return "records another square";
    if (!board.canHoldPiece(pos)) return "stands on no cell";
    if (jewel.JewelLife < 1 || jewel.is_destroy || piece.isLeaving) return "is broken but still in the grid";
    if (!jewel.is_Stable) return "is still falling";
    if (!piece.object().activeInTree()) return "is hidden";
    if (glm::distance(Vec2(piece.object().localPosition()), Vec2(pos) + board.offset) > slack)
        return "is drawn off its cell";
    // The animation flag counts only for kinds that isJewel accepts; on an obstacle it is no fault
    // by itself.
    if (piece.is_Indestroy || (jewel.is_DestroyAnim && isJewel(jewel.Type))) return "is still claimed by a clear";
    if (isFalling(jewel.Type) && FallPath::CheckPos(board, jewel.Type, pos, false) != noPos)
        return "could fall further";
    return nullptr;
}

// Looks only at the square that the piece itself records, on each listed board and then on the
// live one.
bool isInAGrid(const Ref<JewelObj>& piece) {
    const auto holds = [&](const Board& board) { return board.JewelGribScript.orEmpty(piece->square()) == piece; };
    for (const std::shared_ptr<ChildMap>& board : controller().ChildMapList)
        if (board && holds(*board)) return true;
    return holds(liveBoard());
}

std::string describe(const JewelObj& piece, GridPos pos, std::string_view fault) {
    return fmt::format("the piece of kind {} at ({}, {}) {}", codeOf(piece.jewel.Type), pos.x, pos.y, fault);
}

}  // namespace

bool BoardAudit::isInputOpen() {
    const GameController& game = controller();
    const bool isBusy = game.isHeld() || game.Is_stop || !game.Is_stable || game.Is_MagicOrSixPlay || game.isMove ||
                        game.isProp || game.is_A_To_B_Move || game.MapMove || game.passMove ||
                        game.StartWait_DELAY > 0 || !game.PowerJewelDestroyList.empty();
    return game.running() && game.GameState == PlayState::PLAYING && !game.isWin && !isBusy;
}

List<std::string> BoardAudit::faults() {
    const Board& board = liveBoard();
    List<std::string> found;
    for (GridPos pos : allSquares) {
        const Ref<JewelObj>& piece = board.JewelGribScript(pos);
        if (const char* fault = piece ? faultOf(board, pos, *piece) : nullptr) found.add(describe(*piece, pos, fault));
    }
    for (const Ref<Object>& child : JewelSpawner::spawn->JewelParent->children()) {
        const Ref<JewelObj> piece = child->get<JewelObj>();
        // A piece that is leaving is out of the grid on purpose while it awaits its effect, so it
        // is no stray.
        if (piece && !piece->isLeaving && !isInAGrid(piece))
            found.add(describe(*piece, piece->square(), "is in no grid"));
    }

    // Without a refill, or where the goal is to empty the board, an empty square is normal.
    const bool refills = board.is_spawn > 0 && controller().GameType != GameMode::AllClear;
    if (refills && SpawnController::spawn->CheckIsEmpty()) found.add("a square that the refill can reach is empty");
    return found;
}
