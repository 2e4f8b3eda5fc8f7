/*
 * Runs the colour and six clears from choosing a colour to the refill. DestroyTypeFunc claims the
 * clearing piece, blocks input, gathers the targets and schedules the beams; DestroyTypeEnd
 * strikes a fixed time after the last beam starts, and cleanUp follows shortly after. One shared
 * Clear carries the state through these timers. Overlapping clears also share running_ and the
 * controller's flags and list of taken colours.
 */
#include "match/clears/ColourClears.h"

#include "board/spawn/ColourDraw.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "match/Resolution.h"
#include "match/clears/ColourBeams.h"
#include "match/clears/Strikes.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"

COMPONENT(ColourClears) {}

struct ColourClears::Clear {
    int type;
    Ref<JewelObj> jewel;
    Power power;
    bool isSix;
    bool is_PuCaoPing = false;
    /// The pieces of the colour, and a six clear's extra pieces.
    Pieces jeweldes = {}, jeweldes2 = {};
    ColourBeams::Markers CoverList = std::make_shared<List<Ref<Object>>>();

    /// Returns when the last beam starts.
    float scheduleBeams() const;
};

namespace {

constexpr int noColour = -1;
constexpr float beamsLeadIn = 0.45f, beamInterval = 0.05f, secondWavePause = 0.65f;
/// From the last beam's start to the strike, and from that to the refill.
constexpr float strikeDelay = 1, cleanUpDelay = 0.2f;
constexpr int extraDrawBudget = 99;

/// Prefers a colour that is on the board, and that no running clear has taken.
int drawColour() {
    const Board& board = liveBoard();
    // With as many colours taken as the board has, there is none left to draw.
    if (controller().MagicOrSixChooseType.size() >= board.JewelTypeList.size()) return noColour;
    List<int> drawn;
    // The number of draws is capped at the number of colours, so with five colours the loop ends
    // after five at the latest. The last draw is then used even if that colour is not on the
    // board.
    do drawn.add(ColourDraw::RandomJewelType(board, drawn));
    while (!controller().afterMove().checkJewelExit(drawn.last()) && drawn.size() < board.JewelTypeList.size());
    return drawn.last();
}

bool hasColour(const Jewel& jewel) {
    return isJewel(jewel.Type) || jewel.Type == PieceKind::JewelLock;
}

Pieces piecesOfColour(int colour) {
    Pieces pieces = liveBoard().pieces();
    // Keeps pieces of this colour that are jewels, locked jewels or balloons. Other kinds stay out
    // even when their JewelType matches.
    pieces.removeIf([&](const Ref<JewelObj>& piece) {
        return piece->jewel.JewelType != colour || !(hasColour(piece->jewel) || piece->is(PieceKind::Qiqiu));
    });
    return pieces;
}

void handOut(Power power, JewelObj& piece) {
    // A piece that already has a power keeps it, and its lock or lives are not touched either.
    if (power == Power::None || piece.jewel.JewelPower != Power::None) return;
    if (piece.is(PieceKind::JewelLock)) piece.jewel.JewelLife = 1;
    piece.is_magic = true;
    piece.jewel.JewelPower = power;
    if (power != Power::BOOM) return;
    // Claims the piece, so that a bomb blast in the meantime passes over it.
    piece.jewel.is_DestroyAnim = true;
    piece.jewel.JewelLife = 2;
}

bool canBeExtra(GridPos pos) {
    const Jewel* jewel = liveBoard().jewelAt(pos);
    const Cell* cell = liveBoard().cellAt(pos);
    return jewel && hasColour(*jewel) && Colour::canMatch(jewel->JewelType) && jewel->JewelPower == Power::None &&
           cell && cell->CellEffect == CellEffects::None;
}

/// One for each struck piece, as long as the draws last.
Pieces drawExtras(const Pieces& struck) {
    Pieces extras;
    // Squares are drawn at random and many draws may miss, so the budget guarantees an end on a
    // crowded or nearly empty board. The result can therefore be shorter than `struck`, but never
    // longer.
    for (int draw = 0; draw < extraDrawBudget && extras.size() < struck.size(); ++draw) {
        const int x = rng::range(0, boardSize);
        const int y = rng::range(0, boardSize);
        const Ref<JewelObj> piece = liveBoard().JewelGribScript(x, y);
        if (canBeExtra({x, y}) && !struck.contains(piece) && !extras.contains(piece)) extras.add(piece);
    }
    return extras;
}

/// With `queueSpecials`, a line or bomb piece goes off later, in its turn.
void strike(const Ref<JewelObj>& piece, bool queueSpecials, bool spreadsLawn) {
    // A piece may have been destroyed or moved off the board between the choice and the strike.
    if (!Strikes::isOnBoard(piece)) return;
    const Power power = piece->jewel.JewelPower;
    if (queueSpecials && (isLine(power) || isBomb(power)))
        controller().PowerJewelDestroyList.add(piece);
    else
        piece->Destroy(1, false, 0, true, false);
    if (spreadsLawn) Lawn::PuCaoPing(piece->square());
}

}  // namespace

void ColourClears::PDestroyType(int type, Ref<JewelObj> jewel, Power power) {
    if (jewel) DestroyTypeFunc(std::make_shared<Clear>(Clear{type, jewel, power, false}));
}

void ColourClears::PSixDestroy(int type, Ref<JewelObj> jewel, Power power) {
    if (jewel) DestroyTypeFunc(std::make_shared<Clear>(Clear{type, jewel, power, true}));
}

void ColourClears::DestroyRandomType(Ref<JewelObj> jewel) {
    if (jewel) PDestroyType(drawColour(), jewel, Power::None);
}

void ColourClears::DestroySixRandomType(Ref<JewelObj> jewel) {
    if (jewel) PSixDestroy(drawColour(), jewel, Power::None);
}

void ColourClears::DestroyTypeFunc(std::shared_ptr<Clear> clear) {
    GameController& game = controller();
    clear->jewel->jewel.is_DestroyAnim = true;
    clear->is_PuCaoPing = Strikes::isLawn(clear->jewel->square());
    if (!game.MagicOrSixChooseType.contains(clear->type)) game.MagicOrSixChooseType.add(clear->type);
    ++running_;
    game.Is_MagicOrSixPlay = true;
    game.NoSelect->setActive(true);
    game.afterMove().AddGold(GetGoldType(clear->isSix ? Power::SIX : Power::MAGIC), clear->jewel);
    game.unsettle();

    clear->jeweldes = piecesOfColour(clear->type);
    // Powers come before the beams, because each beam notes its target's power when it is
    // scheduled. They also come before the extras are drawn, which must have no power.
    for (const Ref<JewelObj>& piece : clear->jeweldes) handOut(clear->power, *piece);
    if (clear->isSix) {
        clear->jeweldes2 = drawExtras(clear->jeweldes);
        ColourBeams::DestroySixTypeBegin(clear->jewel);
    } else {
        ColourBeams::DestroyTypeBegin(clear->jewel);
    }
    TimeMgr::Wait(clear->scheduleBeams() + strikeDelay, [this, clear] { DestroyTypeEnd(clear); });
}

// With three pieces the beams start at 0.50, 0.55 and 0.60 s. A six clear with three extras goes
// on at 1.30, 1.35 and 1.40 s, and DestroyTypeFunc then strikes at 2.40 s.
float ColourClears::Clear::scheduleBeams() const {
    float time = beamsLeadIn;
    for (const Ref<JewelObj>& piece : jeweldes) {
        time += beamInterval;
        ColourBeams::DestroyTypeSelectLV1(time, CoverList, piece, jewel);
    }
    if (isSix) time += secondWavePause;
    for (int i = 0; i < jeweldes2.size(); ++i) {
        time += beamInterval;
        // The index is valid because drawExtras returns no more pieces than it was given. Each
        // extra's beam starts from where its partner stands now, not from where it may be when the
        // beam fires.
        ColourBeams::DestroyTypeSelectLV2(time, CoverList, jeweldes2[i], jeweldes[i]->object().localPosition());
    }
    return time;
}

void ColourClears::DestroyTypeEnd(std::shared_ptr<Clear> clear) {
    GameController& game = controller();
    clear->isSix ? sounds().SixFinish() : sounds().MagicFinish();
    TimeMgr::Wait(cleanUpDelay, [this, clear] { cleanUp(*clear); });

    // The clearing piece joins the list only now, so it got no beam and no extra was drawn for it,
    // yet it is struck with the rest.
    clear->jeweldes.add(clear->jewel);
    for (const Ref<JewelObj>& piece : clear->jeweldes) strike(piece, clear->power != Power::None, clear->is_PuCaoPing);
    // Extras are destroyed directly even when the clear has a power, as they were chosen for
    // having none.
    for (const Ref<JewelObj>& piece : clear->jeweldes2) strike(piece, false, clear->is_PuCaoPing);
    game.unsettle();

    game.MagicOrSixChooseType.remove(clear->type);
}

void ColourClears::cleanUp(const Clear& clear) {
    for (const Ref<Object>& marker : *clear.CoverList) destroy(marker);
    controller().unsettle();
    controller().resolution().dropjewel();
    // Every clear asks for its own drop, but only the last one unlocks input. With two running,
    // the first leaves the count at 1 and returns here.
    if (--running_ > 0) return;
    controller().Is_MagicOrSixPlay = false;
    controller().NoSelect->setActive(false);
}
