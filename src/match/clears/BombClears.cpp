/*
 * Chooses the pieces that a bomb, a pair of bombs or a whole-board clear will take, then hands
 * them on. The small and large blasts share startBlast, which scans the board once and sorts what
 * it finds into pieces to strike, clearers to fire, squares to light and squares for lawn. PBoom
 * strikes its pieces itself, while largeBlast leaves that to the RectangularMatrix driver.
 * AllClear builds two lists for the AllCleaner driver instead.
 */
#include "match/clears/BombClears.h"

#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/scene/Fields.h"
#include "match/clears/Strikes.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"

COMPONENT(BombClears) {}

namespace {

/// Seconds from a pair's blast to its colour clears and its lawn.
constexpr float aftermathDelay = 1;

struct BlastShape {
    enum Form { Square, HollowSquare, Diamond };

    Form form;
    int reach;
    /// Otherwise colour and six pieces are kept for later.
    bool firesClearersAtOnce;

    // Expects an offset already within reach on both axes, which startBlast checks first. With a
    // Diamond of reach 2, (1, 1) adds up to 2 and is covered, while (2, 1) adds up to 3 and is
    // not.
    bool covers(GridPos offset) const {
        if (form == HollowSquare) return offset != GridPos(0);
        return form == Square || std::abs(offset.x) + std::abs(offset.y) <= reach;
    }
};

struct BlastArea {
    Pieces struck;
    CaughtClearers kept;
    List<GridPos> lit, lawn;

    // A piece already claimed through is_DestroyAnim is passed over, so that two effects do not
    // both take it. A bare clearer goes to `kept` instead of `struck`, and one that still has
    // is_NewInit set goes to neither.
    void take(const Ref<JewelObj>& piece, bool firesClearersAtOnce) {
        if (!piece || piece->jewel.is_DestroyAnim) return;
        if (!Strikes::isBareClearer(*piece)) {
            if (isBlastKind(piece->jewel.Type)) struck.add(piece);
        } else if (!piece->jewel.is_NewInit) {
            kept.claim(piece);
            // Emptying `kept` as part of firing means that the next clearer does not fire this one
            // a second time.
            if (firesClearersAtOnce) std::exchange(kept, {}).fire();
        }
    }
};

BlastArea startBlast(GridPos centre, BlastShape shape) {
    controller().unsettle();
    const Board& board = liveBoard();
    const bool spreadsLawn = Strikes::isLawn(centre);
    BlastArea area;
    for (GridPos pos : allSquares) {
        const GridPos offset = pos - centre;
        if (std::abs(offset.x) > shape.reach || std::abs(offset.y) > shape.reach) continue;
        // Lit before the shape test, so a diamond still lights the full square around it.
        if (board.canHoldPiece(pos)) area.lit.add(pos);
        if (!shape.covers(offset)) continue;
        if (spreadsLawn && board.cellAt(pos) && Lawn::CheckItCouldPuCP(pos)) area.lawn.add(pos);
        area.take(board.JewelGribScript(pos), shape.firesClearersAtOnce);
    }
    return area;
}

void largeBlast(RectangularMatrix& driver, GridPos centre, BlastShape shape) {
    const BlastArea area = startBlast(centre, shape);
    driver.Boom(centre, area.struck);
    if (shape.firesClearersAtOnce) {
        Lawn::PuCaoPing(area.lawn);
    } else {
        // The lambda holds its own copy of the area, because the local one is gone when the timer
        // fires.
        TimeMgr::Wait(aftermathDelay, [area] {
            area.kept.fire();
            Lawn::PuCaoPing(area.lawn);
        });
    }
    EffectSpawner::effect->CellLight(area.lit);
}

bool survivesAllClear(PieceKind kind) {
    using enum PieceKind;
    return isAnyOf(kind, Iron, Fall, Monster, Shaoping, Fangxiang, Fall_B, A_To_B_Satrt, A_To_B_End);
}

/// It takes the whole-board clear's hit where it stands.
bool holdsItsPlace(const Jewel& jewel) {
    using enum PieceKind;
    // A piece with more than one life counts here whatever its kind, since the clear's single hit
    // need not finish it.
    return jewel.JewelLife > 1 || isAnyOf(jewel.Type, Ice, JewelIce, JewelLock, Basket, MagicBox, ChainBox, ChainBox_B);
}

}  // namespace

void BombClears::PBoom(int x, int y, bool is_drop, int colour) {
    const BlastArea area = startBlast({x, y}, {BlastShape::HollowSquare, 1, true});
    _rectangularMatrix.BoomSmall({x, y}, colour);
    for (const Ref<JewelObj>& piece : area.struck) Strikes::hit(piece, 1, is_drop);
    EffectSpawner::effect->CellLight(area.lit);
    Lawn::PuCaoPing(area.lawn);
    // The combination ends whatever `is_drop` says; the flag decides only how the pieces are hit
    // and whether the refill is released here.
    controller().Is_Combination = false;
    if (is_drop) Strikes::releaseRefill();
}

void BombClears::PBoom_Five(int x, int y) {
    largeBlast(_rectangularMatrix, {x, y}, {BlastShape::Square, 2, false});
}

void BombClears::PBoom_Seven(int x, int y) {
    largeBlast(_rectangularMatrix, {x, y}, {BlastShape::Square, 3, true});
}

void BombClears::PrismaticPBoom(int x, int y, int index) {
    largeBlast(_rectangularMatrix, {x, y}, {BlastShape::Diamond, index, false});
}

void BombClears::AllClear(GridPos pos, GridPos partner) {
    const Board& board = liveBoard();
    const bool spreadsLawn = Strikes::isLawn(pos) || Strikes::isLawn(partner);
    sounds().AllClean();

    Pieces stayList, stayDestroyList;
    for (GridPos square : allSquares) {
        if (spreadsLawn && board.cellAt(square) && Lawn::CheckItCouldPuCP(square)) Lawn::PuCaoPing(square);
        const Ref<JewelObj> piece = board.JewelGribScript(square);
        if (!piece) continue;
        // Claimed, so that no line or bomb fires it before its ring takes it. A covered one outlives the clear.
        if (Strikes::isBareClearer(*piece)) piece->jewel.is_DestroyAnim = true;
        // The order of the tests matters. Iron with 3 lives is caught here and left alone, while a
        // plain piece with 2 lives goes into both lists and is struck in place. A piece in neither
        // list is pushed and struck.
        if (survivesAllClear(piece->jewel.Type)) {
            stayList.add(piece);
        } else if (holdsItsPlace(piece->jewel)) {
            stayList.add(piece);
            stayDestroyList.add(piece);
        }
    }
    EffectSpawner::effect->shakeBoard("AllclearDoudong");
    _allCleaner.Cleaner(pos, stayList, stayDestroyList);
}
