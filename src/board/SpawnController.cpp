/*
 * Refills the live board after pieces have left it. `onUpdate` counts `DELAY` down, switches the
 * component off and starts `DropAndSpawn`, which lets standing pieces fall, waits for the end of
 * the frame and then fills gaps from the top or from hats. New pieces gather by column in
 * `NewJewelList`, with their number in `h`, and are set moving together once all have been placed.
 * The next refill needs the component to be enabled again.
 */
#include "board/SpawnController.h"

#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "board/spawn/PieceBuilder.h"
#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "match/Resolution.h"
#include "multiboard/LongBoard.h"
#include "pieces/JewelMoveCtrl.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

constexpr int topRow = boardSize - 1;
/// In place of a piece code: a plain piece.
constexpr int noCode = -1;

// Without a refill, pieces still fall but none are added.
bool refills() {
    return controller().GameType != GameMode::AllClear && liveBoard().is_spawn >= 1;
}

bool isVacant(const Board& board, GridPos pos) {
    return board.canHoldPiece(pos) && !board.JewelGribScript(pos);
}

/// Its piece stays, and nothing enters its column below it.
bool isAnchored(const Board& board, GridPos pos) {
    const Cell* cell = board.cellAt(pos);
    return cell && (cell->CellEffect == CellEffects::Link || cell->Type == CellKind::Airwall);
}

// The scan runs downward, so the highest obstacle decides: one in row 5 gives 6, and one in row 8
// gives 9, which leaves the caller no row to fill. An open column gives 0.
int lowestOpenRow(const Board& board, int x) {
    for (int y = topRow; y >= 0; --y) {
        const Jewel* jewel = board.jewelAt({x, y});
        if (isAnchored(board, {x, y}) || (jewel && isFixed(jewel->Type))) return y + 1;
    }
    return 0;
}

/// The highest empty cell of a column that has one. New pieces enter there, so they never overwrite another.
int GetTopY(const Board& board, int x) {
    // There is no lower bound, so the caller must have found a vacant cell in this column first,
    // as `spawnFromTop` does.
    int y = topRow;
    while (!isVacant(board, {x, y})) --y;
    return y;
}

/// The cap on jam bottles is that of the newest level, whichever is being played.
bool mayAddJamBottle(const Board& board) {
    // Level numbers start at 1 and the list at 0. A level that is not in the list, or a cap of -1,
    // means no limit.
    const int newest = DataLoader::player.Unlocklevel - 1;
    if (!DataLoader::MyData.hasIndex(newest) || DataLoader::MyData[newest]->JamBottomNum == -1) return true;

    // Bottles hidden under honey count too; the cover holds their kind in `JewelType`.
    int bottles = 0;
    for (const Ref<JewelObj>& piece : board.pieces())
        bottles += piece->is(PieceKind::JamBottle) ||
                   (piece->is(PieceKind::JewelIce) && piece->jewel.JewelType == codeOf(PieceKind::JamBottle));
    return bottles < DataLoader::MyData[newest]->JamBottomNum;
}

/// The code that the hat shows, by that option's chance; otherwise `noCode`.
int GetSpawnType(const Board& board, GridPos pos) {
    const Hat& hat = board.maoziinfo(pos);
    if (!hat.hasOptions() || controller().GameState == PlayState::WIN) return noCode;

    const int shown = board.GribCellObj(pos)->MaoziType;
    const int option = hat.options.indexIf([shown](const Hat::Option& candidate) { return candidate.code == shown; });
    // The roll is from 0 to 99, so a weight of 30 succeeds on 0 to 29, and a weight of 100 on
    // every roll.
    const int roll = rng::range(0, 10000) % 100;
    if (option < 0 || roll >= hat.options[option].weight) return noCode;
    return shown == PieceCode::JamBottle && !mayAddJamBottle(board) ? noCode : shown;
}

Ref<JewelObj> pullFromHat(Board& board, GridPos pos) {
    CellObj& cell = *board.GribCellObj(pos);
    const int code = GetSpawnType(board, pos);
    // While `MaoziPower` is set, the hat gives plain pieces. It gets set when the hat yields a
    // piece with a power, so such pieces do not follow each other unchecked.
    if (code != noCode && !cell.MaoziPower) {
        // If no piece comes back, control falls through to a plain one, so the hat still yields
        // something.
        if (const Ref<JewelObj> piece = PieceBuilder::ObstacleInstantiate(board, pos, {.Type = code})) {
            cell.MaoziPower = piece->jewel.JewelPower != Power::None;
            cell.MaoziChange = true;
            return piece;
        }
    }
    return PieceBuilder::JewelInstantiate(pos);
}

bool holds(const Board& board, const Ref<JewelObj>& piece) {
    const Grid<Ref<JewelObj>>& grid = board.JewelGribScript;
    // The piece's own square is tried first; the full search then finds a piece whose recorded
    // square is out of date or off the board.
    return grid.orEmpty(piece->square()) == piece || std::find(grid.begin(), grid.end(), piece) != grid.end();
}

bool isStray(const Ref<JewelObj>& piece) {
    // Entries of the list can be null.
    const auto holdsIt = [&](const std::shared_ptr<ChildMap>& board) { return board && holds(*board, piece); };
    return !piece->isLeaving && !holds(liveBoard(), piece) && controller().ChildMapList.indexIf(holdsIt) < 0;
}

/// A piece that no board knows of would hang on the screen for ever.
void CheckeJewelIsoutofList() {
    for (const Ref<Object>& child : JewelSpawner::spawn->JewelParent->children()) {
        // The pieces of waiting boards are switched off.
        if (!child->active()) continue;
        const Ref<JewelObj> piece = child->get<JewelObj>();
        if (!piece || !isStray(piece)) continue;
        const Jewel& jewel = piece->jewel;
        logs::error("({}, {})/is_Stable:{}/is_DestroyAnim:{}/is_destroy:{}/has_destroy:{}/JewelLife:{}",
                    jewel.JewelPosition.x, jewel.JewelPosition.y, jewel.is_Stable, jewel.is_DestroyAnim,
                    jewel.is_destroy, jewel.has_destroy, jewel.JewelLife);
        // `isStray` passes over leaving pieces, so the mark keeps this one from being reported
        // again.
        piece->isLeaving = true;
        destroy(child);
    }
}

}  // namespace

COMPONENT(SpawnController) {
    HANDLER(check);
}

void SpawnController::onCreate() {
    spawn = this;
}

void SpawnController::onUpdate() {
    // Squares change their meaning while a long board scrolls.
    if (JewelSpawner::spawn->longBoard().bMoveWholeJewel) return;
    const GameController& game = controller();
    if (game.is_A_To_B_Move || game.runningBlasts > 0) return;
    // Either chain-box flag freezes the countdown but does not block a refill whose delay has
    // already run out.
    if (!game.Is_ChainBoxCash && !game.Is_ChainBox_BCash) DELAY -= frame::deltaTime();
    if (DELAY > 0) return;

    GribManager::cell->MaskParent->setActive(true);
    // `DELAY` is still at or below 0, so if the component stayed on, the next update would start a
    // second refill.
    setEnabled(false);
    start(DropAndSpawn());
}

Routine SpawnController::DropAndSpawn() {
    // An earlier refill may have come to rest while this one was counting down.
    controller().Is_stable = false;
    Drop();
    co_await endOfFrame();
    if (refills()) Spawn();
    controller().isAddPower = false;
}

void SpawnController::Drop() {
    const Board& board = liveBoard();
    // Rows go from the bottom up, so a piece looks for its new place after those below it have
    // looked for theirs.
    for (int y = 0; y < boardSize; ++y) {
        for (int x = 0; x < boardSize; ++x) {
            const Ref<JewelObj> piece = board.JewelGribScript(x, y);
            if (piece && isFalling(piece->jewel.Type) && !isBanned(x) && !isAnchored(board, {x, y}))
                piece->getNewPosition(false, true);
        }
    }
    // With a refill, `Spawn` makes this check after adding its pieces; without one, it has to
    // happen here.
    if (!refills()) controller().resolution().CheckJewelStable();
}

void SpawnController::Spawn() {
    h = {};
    NewJewelList = List<List<Ref<JewelObj>>>::filled(boardSize);

    const auto anyColumnOpen = [this] {
        for (int x = 0; x < boardSize; ++x)
            if (!isBanned(x) && canRefill(x)) return true;
        return false;
    };
    bool again = false;
    do {
        // The conditional binds more loosely than `&&`. A hat board repeats until a pass adds
        // nothing, while other boards also need a column that is still open.
        again = liveBoard().is_Maozi ? spawnFromHats() : spawnFromTop() && anyColumnOpen();
    } while (again && !controller().isOver);

    CheckeJewelIsoutofList();
    if (controller().isOver) return;
    releaseNewPieces();
    controller().resolution().CheckJewelStable();
}

bool SpawnController::spawnFromTop() {
    const Board& board = liveBoard();
    bool spawned = false;
    for (int x = 0; x < boardSize; ++x) {
        if (isBanned(x)) continue;
        for (int y = lowestOpenRow(board, x); y < boardSize; ++y) {
            if (!isVacant(board, {x, y})) continue;
            // The vacant cell at y only shows that a piece is needed. It enters at the highest
            // vacant cell, and `admit` then has it look for its place.
            const GridPos entry(x, GetTopY(board, x));
            admit(PieceBuilder::JewelInstantiate(entry), entry);
            spawned = true;
        }
    }
    return spawned;
}

/// Fills only the lowest row that has an empty hat.
bool SpawnController::spawnFromHats() {
    Board& board = liveBoard();
    bool spawned = false;
    // `spawned` is tested only between rows, so the row that got a piece is still finished. Higher
    // rows wait for the next pass of the loop in `Spawn`.
    for (int y = 0; y < boardSize && !spawned; ++y) {
        for (int x = 0; x < boardSize; ++x) {
            if (isBanned(x) || !board.maoziinfo(x, y).isSource() || !isVacant(board, {x, y})) continue;
            admit(pullFromHat(board, {x, y}), {x, y});
            spawned = true;
        }
    }
    return spawned;
}

void SpawnController::admit(Ref<JewelObj> piece, GridPos entry) {
    piece->jewel.is_New = true;
    piece->jewel.is_Stable = false;
    // One unit above its entry, so a piece for (3, 8) starts at (3, 9) and slides in.
    piece->object().setLocalPosition(Vec3(entry.x, entry.y + 1, 0));
    NewJewelList[entry.x].add(piece);
    // Must rise with each piece added to the column, since `releaseNewPieces` takes its longest
    // column from `h`.
    ++h[entry.x];
    piece->getNewPosition(true, false);
}

void SpawnController::releaseNewPieces() {
    // When nothing was spawned, this is 0 and the loop does not run.
    const int longest = *std::max_element(h.begin(), h.end());
    // The n-th piece of each column waits for the time it takes to cover n spacings, which keeps a
    // column from bunching up. With a spacing of 1 and a speed of 10, the third piece (n = 2)
    // would wait 0.2 seconds.
    for (int n = 0; n < longest; ++n)
        for (const Pieces& column : NewJewelList)
            if (column.hasIndex(n))
                column[n]->GoOnMove(n * JewelMoveCtrl::NoteDistance / column[n]->jewelMove->lastSpeed);
}

/// Whether an empty cell lies open to the top, and on a hat level has a hat.
bool SpawnController::canRefill(int x) const {
    const Board& board = liveBoard();
    for (int y = topRow; y >= 0; --y) {
        if (board.JewelGribScript(x, y) || board.cellIs({x, y}, CellKind::Airwall)) return false;
        // Squares without a cell are passed over, so a column whose top rows are holes can still
        // be refilled. On a hat level, so are empty cells without a hat.
        if (board.cellAt({x, y}) && (!board.is_Maozi || board.maoziinfo(x, y).isSource())) return true;
    }
    return false;
}

// Counts banned columns too, unlike the test inside `Spawn`.
bool SpawnController::CheckIsEmpty() const {
    for (int x = 0; x < boardSize; ++x)
        if (canRefill(x)) return true;
    return false;
}
