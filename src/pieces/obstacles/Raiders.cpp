/*
 * Moves the thief and the mouse onto squares of ordinary pieces drawn at random. The thief keeps
 * its piece object and jumps twice in a routine, taking its square during the second jump; the
 * mouse is removed and made anew on its target, then slid there from its old square. Both hold
 * play while they move and ask for a refill.
 */
#include "pieces/obstacles/Raiders.h"

#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "board/spawn/PieceCreators.h"
#include "core/timers/TimeMgr.h"
#include "core/timers/Ulti.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/BoardQueries.h"
#include "pieces/damage/Damage.h"
#include "play/GameController.h"
#include "social/museum/Animators.h"

using BoardQueries::piecesOfKind;
using BoardQueries::takeAny;

namespace {

constexpr int mouseLives = 3;
constexpr float mouseRunSeconds = 0.35f;

void takeOver(const Ref<JewelObj>& thief, GridPos square) {
    Board& board = liveBoard();
    const Ref<JewelObj> loot = board.JewelGribScript(square);
    // Another obstacle may have taken the square meanwhile.
    if (!loot || !loot->is(PieceKind::Jewel)) return;
    Damage::takeAway(loot);
    // The old square is emptied while the thief still names it, and only then is the thief put on
    // the new one.
    board.JewelGribScript(thief->square()) = {};
    board.put(thief, square);
}

/// The thief's figure, on its third child, jumps with it.
void playJump(const Ref<JewelObj>& thief) {
    // The figure is child number 2, so at least three children are needed.
    if (!thief || thief->object().childCount() <= 2) return;
    if (const Ref<ThiefCtrl> figure = thief->object().child(2)->get<ThiefCtrl>())
        figure->SetLurraState(ThiefCtrl::Jump);
}

/// Runs on the sequence, so that it releases play whatever becomes of the thief.
Routine ThiefJump(GridPos pos1, GridPos pos2, Ref<JewelObj> thief) {
    constexpr float crouch = 0.2f, jump = 0.8f;
    controller().hold();
    playJump(thief);
    co_await waitSeconds(crouch);
    if (thief) Ulti::MoveTo(thief->object(), Vec2(pos1), jump);
    co_await waitSeconds(jump);
    playJump(thief);
    co_await waitSeconds(crouch);
    if (thief) Ulti::MoveTo(thief->object(), Vec2(pos2), jump);
    co_await waitSeconds(crouch);
    if (thief) takeOver(thief, pos2);
    // Heads for the square that the thief really holds: pos2 if it took the loot, otherwise its
    // old square. The 0.6 seconds left of the jump bring the whole routine to 2 seconds.
    if (thief) Ulti::MoveTo(thief->object(), Vec2(thief->square()), jump - crouch);
    co_await waitSeconds(jump - crouch);
    controller().release();
}

void MouseGetNewPos(const Ref<JewelObj>& mouse, GridPos square) {
    // Read before the mouse is taken away, as the run starts from here.
    const Vec2 from = mouse->square();
    Damage::takeAway(mouse);
    const Ref<JewelObj> arrived = JewelSpawner::spawn->creators().MouseInstantiate(square);
    Ulti::MoveTo(arrived->object(), from, Vec2(square), mouseRunSeconds, -1);
    arrived->play("Scurry");

    controller().hold();
    TimeMgr::Wait(mouseRunSeconds, [] { controller().release(); });
    controller().afterMove().refillWhenFree();
}

}  // namespace

void Raiders::Thief(Ref<JewelObj> thief) {
    Pieces prey = piecesOfKind(PieceKind::Jewel);
    // Two pieces are needed, one to jump over and one to land on; with fewer the thief stays where
    // it is.
    if (prey.size() < 2) return;
    const GridPos first = takeAny(prey)->square(), second = takeAny(prey)->square();
    AfterMoveSequence& sequence = controller().afterMove();
    sequence.start(ThiefJump(first, second, thief));
    sequence.refillWhenFree();
}

void Raiders::Mouse(Ref<JewelObj> mouse) {
    // A mouse with 1 life spends two calls on getting back to 3, and runs on the third.
    if (mouse->jewel.JewelLife < mouseLives) {
        ++mouse->jewel.JewelLife;
        return mouse->play("Struck");
    }
    Pieces prey = piecesOfKind(PieceKind::Jewel);
    if (!prey.empty()) MouseGetNewPos(mouse, takeAny(prey)->square());
}

void Raiders::ShowMouse() {
    List<Ref<CellObj>> cells = BoardQueries::cellsExceptAirWalls();
    if (!cells.empty()) JewelSpawner::spawn->creators().MouseInstantiate(takeAny(cells)->cell.CellPosition);
}
