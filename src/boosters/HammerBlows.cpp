/*
 * Decides whether a hammer may strike a square, and does its damage to the live board. land()
 * picks the blow by type: one piece, the row and column through the square, or a block of three by
 * three that throws up to three more. Bare clearers are claimed and fired through CaughtClearers,
 * while other pieces are hit through Strikes. The thrown blasts run on timers after land() has
 * returned, so its caller has to wait out the seconds it gets back.
 */
#include "boosters/HammerBlows.h"

#include "boosters/BarBoosters.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "core/timers/Ulti.h"
#include "engine/base/Random.h"
#include "match/clears/BombClears.h"
#include "match/clears/LineClears.h"
#include "match/clears/LinearElimination.h"
#include "match/clears/Strikes.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"

namespace {

constexpr int subBlasts = 3, subBlastReach = 3;
constexpr float ballFlightSeconds = 0.5f, ballBurstSeconds = 0.1f;

// canStrike() uses this to refuse the small hammer, and hitSquare() to spare the middle of a
// cross. blastBlock() goes by isBlastKind() instead.
bool resistsHammer(PieceKind kind) {
    using enum PieceKind;
    return isAnyOf(kind, Iron, Fall, Monster, Shaoping, Fangxiang, Fall_B, A_To_B_End);
}

// Does nothing on an empty square or on a piece whose destruction has begun, so that no piece is
// struck twice.
void hitSquare(GridPos square) {
    const Ref<JewelObj> piece = liveBoard().JewelGribScript(square);
    if (!piece || piece->jewel.is_DestroyAnim || piece->jewel.is_destroy || resistsHammer(piece->jewel.Type)) return;
    if (!Strikes::isBareClearer(*piece)) return Strikes::hit(piece, 1, true);
    CaughtClearers clearer;
    clearer.claim(piece);
    clearer.fire();
}

void strikeCross(GridPos square) {
    const auto [x, y] = std::pair(square.x, square.y);
    // Read once before the clears start, so that the column and the row get the same answer.
    const bool onLawn = Strikes::isLawn(square);
    LineClears& lines = controller().lines();
    LinearElimination& rockets = EffectSpawner::effect->lineDriver();
    sounds().Fire();
    rockets.Line(x, y, false, lines.PDestroyCollumn(x, y, 1, false, true, onLawn, 0, true));
    rockets.Line(x, y, true, lines.PDestroyRow(x, y, 1, false, true, onLawn, 0, true));
    // The middle comes last: if the line clears have already begun to destroy its piece,
    // hitSquare() leaves it alone.
    hitSquare(square);
}

// Squares off the board are left out, so a middle in a corner gives four squares instead of nine.
List<GridPos> blockAround(GridPos middle) {
    List<GridPos> block;
    for (int x = middle.x - 1; x <= middle.x + 1; ++x)
        for (int y = middle.y - 1; y <= middle.y + 1; ++y)
            if (onBoard(x, y)) block.add({x, y});
    return block;
}

// Reads the whole block before it strikes anything, so that a hit on one square can't change what
// is found on the next.
void blastBlock(GridPos middle) {
    const Board& board = liveBoard();
    List<GridPos> lit, newLawn;
    Pieces struck;
    CaughtClearers clearers;
    for (GridPos pos : blockAround(middle)) {
        if (board.canHoldPiece(pos)) lit.add(pos);
        // Lawn spreads over the block only if the middle square is lawn itself.
        if (Strikes::isLawn(middle) && board.cellAt(pos) && Lawn::CheckItCouldPuCP(pos)) newLawn.add(pos);

        const Ref<JewelObj> piece = board.JewelGribScript(pos);
        if (!piece || piece->jewel.is_DestroyAnim) continue;
        if (Strikes::isBareClearer(*piece))
            clearers.claim(piece);
        else if (isBlastKind(piece->jewel.Type))
            struck.add(piece);
    }
    clearers.fire();
    for (const Ref<JewelObj>& piece : struck) Strikes::hit(piece, 1, true);
    Lawn::PuCaoPing(newLawn);
    EffectSpawner::effect->CellLight(lit);
}

/// The pieces of the block that are worth a sub-blast.
int Get9jewel(GridPos middle) {
    int count = 0;
    for (GridPos pos : blockAround(middle))
        if (const Jewel* jewel = liveBoard().jewelAt(pos))
            count += isBlastKind(jewel->Type) && jewel->Type != PieceKind::A_To_B_Satrt;
    return count;
}

// The ball lands after 0.5 s, and the block is blasted at 0.6 s. The block is read only then, so
// it strikes whatever pieces are there at that moment. The timers outlive this call, hence the
// captures by value.
void PopLv3ChildBoom(GridPos pos, GridPos pos_end) {
    Ulti::MoveTo(EffectSpawner::effect->spawn("ShiningBall", Vec3(pos, -2), ballFlightSeconds), Vec2(pos_end),
                 ballFlightSeconds);
    TimeMgr::Wait(ballFlightSeconds,
                  [pos_end] { EffectSpawner::effect->spawn("Shining_End", Vec3(pos_end, 0), 1)->setLocalScale(2); });
    TimeMgr::Wait(ballFlightSeconds + ballBurstSeconds, [pos_end] {
        EffectSpawner::effect->shakeBoard("JewelDoudong2");
        blastBlock(pos_end);
    });
}

void scatter(GridPos square) {
    const GridPos directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    List<GridPos> targets;
    for (GridPos direction : directions) {
        // Three squares is the width of a block, so the blasts don't overlap. From (4, 4) the
        // middle block covers x 3 to 5, and the target (7, 4) covers x 6 to 8.
        const GridPos target = square + direction * subBlastReach;
        if (onBoard(target) && Get9jewel(target) > 0) targets.add(target);
    }
    // Each target drawn is removed, so no block is hit twice; with fewer than three targets, fewer
    // balls fly.
    for (int left = subBlasts; left > 0 && !targets.empty(); --left) {
        const int drawn = rng::range(0, targets.size());
        PopLv3ChildBoom(square, targets[drawn]);
        targets.removeAt(drawn);
    }
    blastBlock(square);
    controller().bombs()._rectangularMatrix.BoomSmall(square);
}

}  // namespace

bool HammerBlows::canStrike(int type, GridPos square) {
    if (!liveBoard().canHoldPiece(square)) return false;
    const Jewel* jewel = liveBoard().jewelAt(square);
    // The larger hammers need no piece on the square, since they also reach its surroundings.
    return type != BarBooster::smallHammer || (jewel && !resistsHammer(jewel->Type));
}

float HammerBlows::land(int type, GridPos square) {
    if (type == BarBooster::smallHammer) hitSquare(square);
    if (type == BarBooster::crossHammer) strikeCross(square);
    if (type != BarBooster::scatterHammer) return 0;
    scatter(square);
    // 0.5 + 0.1 = 0.6 s, the delay of the last timer in PopLv3ChildBoom(). The two must change
    // together.
    return ballFlightSeconds + ballBurstSeconds;
}
