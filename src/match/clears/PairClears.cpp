/*
 * Merges two swapped special pieces on screen and then fires one clear chosen from their two
 * powers. combine starts the animation in ZuheDestroy, which returns its length, and a timer of
 * that length calls Pair::fire. The bomb and line branches read the powers first and then rewrite
 * the pieces, so that the clears meet them as a centre bomb or as plain pieces.
 */
#include "match/clears/PairClears.h"

#include "core/timers/TimeMgr.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "match/SwapInput.h"
#include "match/clears/BombClears.h"
#include "match/clears/LineClears.h"
#include "match/clears/Strikes.h"
#include "pieces/obstacles/Lawn.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"
#include "play/effects/SpecialEffects.h"

COMPONENT(PairClears) {}

namespace {

constexpr float windUpTime = 0.4f, crashTime = 0.1f;
constexpr float mergeScale = 1.2f;
constexpr Vec3 mergeLift{0, 0, -3};
constexpr int diamondReach = 4;

/// `Jewel1` is the dragged piece, on whose new square every clear is centred.
struct Pair {
    Ref<JewelObj> Jewel1, Jewel2;

    int count(Power power) const { return (Jewel1->jewel.JewelPower == power) + (Jewel2->jewel.JewelPower == power); }

    // The order of the tests matters. Two S_BOOM are taken by the second test, so the third is
    // left with BOOM twice or one of each, and fireLines gets at most one bomb. A BOOM with a
    // COLLUMN_LIGHTING counts 1 + 0 and ends there. Looking at Jewel1 alone is enough for colour
    // clearers, since both are or neither is.
    void fire() const {
        if (isColourClearer(Jewel1->jewel.JewelPower))
            clearBoard();
        else if (count(Power::S_BOOM) == 2)
            fireSmallBombs();
        else if (count(Power::BOOM) + count(Power::S_BOOM) == 2)
            fireLargeBlast();
        else
            fireLines();
    }

    /// This pair alone shows its move as made only after the merge.
    void clearBoard() const {
        if (Strikes::isLawn(Jewel2->square())) Lawn::PuCaoPing(Jewel1->square());
        controller().input().acceptMove();
        controller().input().MoveJewelLight(Jewel1);
        controller().bombs().AllClear(Jewel1->square(), Jewel2->square());
    }

    void fireSmallBombs() const {
        makeCentreBomb();
        // The copy keeps both pieces for the later frame, when this Pair may be gone.
        TimeMgr::Wait(frame::deltaTime(), [pair = *this] { pair.strikeBoth(); });
    }

    void fireLargeBlast() const {
        // Must be read before makeCentreBomb turns Jewel1 into a BOOM: an S_BOOM dragged onto a
        // BOOM counts 1 here but would count 2 afterwards.
        const bool twoBombs = count(Power::BOOM) == 2;
        const GridPos centre = Jewel1->square();
        makeCentreBomb();
        makePlain(Jewel2->jewel);
        if (twoBombs)
            controller().bombs().PrismaticPBoom(centre.x, centre.y, diamondReach);
        else
            controller().bombs().PBoom_Five(centre.x, centre.y);
    }

    void fireLines() const {
        LineClears& lines = controller().lines();
        const GridPos centre = Jewel1->square();
        const int colour = Jewel1->jewel.JewelType;
        // Taken before makePlain wipes the powers, or each count would be 0.
        const bool bomb = count(Power::BOOM), smallBomb = count(Power::S_BOOM), column = count(Power::COLLUMN_LIGHTING);
        makePlain(Jewel1->jewel);
        makePlain(Jewel2->jewel);
        if (bomb)
            lines.BigDestroyCollumn(centre.x, centre.y, colour);
        else if (smallBomb && column)
            lines.DestroyThreeCollumn(centre.x, centre.y, colour);
        else if (smallBomb)
            lines.DestroyThreeRow(centre.x, centre.y, colour);
        else
            lines.DestroyCollumn(centre, colour);
        strikeBoth();
    }

    void makeCentreBomb() const {
        // Strikes::hit passes by a piece with this flag, so the blast does not strike its own
        // centre.
        Jewel1->jewel.is_DestroyAnim = true;
        Jewel1->jewel.JewelPower = Power::BOOM;
        Jewel1->jewel.JewelLife = 2;
        Strikes::putBackOnSquare(Jewel1);
    }

    static void makePlain(Jewel& jewel) {
        jewel.JewelPower = Power::None;
        jewel.JewelLife = 1;
    }

    void strikeBoth() const {
        for (const Ref<JewelObj>& piece : {Jewel1, Jewel2}) piece->Destroy(1, true, JewelObj::DELAY, true, false);
    }
};

void glide(Object& piece, Vec3 place, float seconds) {
    tween::moveTo(piece, place, seconds, {.ease = Ease::OutQuad, .local = true});
}

void windUp(Object& piece, Vec2 offset) {
    // The merge takes the place of the swap's slide.
    if (const Ref<ClipPlayer> slide = piece.get<ClipPlayer>()) slide->stop();
    piece.setLocalPosition(piece.localPosition() + mergeLift);
    piece.setLocalScale(mergeScale);
    // The position is read again after the lift, so the glide keeps the new depth.
    glide(piece, piece.localPosition() + Vec3(offset, 0), windUpTime);
}

void land(Object& piece, Vec3 meeting) {
    // A glide still running would move the piece off again.
    tween::stop(piece);
    piece.setLocalScale(1);
    piece.setLocalPosition(meeting - mergeLift);
}

}  // namespace

void PairClears::combine(Ref<JewelObj> dragged, Ref<JewelObj> other) {
    TimeMgr::Wait(ZuheDestroy(dragged, other), [pair = Pair{dragged, other}] { pair.fire(); });
}

float PairClears::ZuheDestroy(Ref<JewelObj> selector, Ref<JewelObj> target) {
    constexpr float mergeTime = windUpTime + crashTime;
    controller().JewelMark->setActive(false);
    // Points the way of the drag. With the pieces now on (4, 3) and (3, 3) it is (1, 0): the
    // dragged one draws back by half a square and the other moves a whole one ahead.
    const Vec2 dragged = selector->square() - target->square();
    windUp(selector->object(), -0.5f * dragged);
    // Taken before windUp lifts and moves the target; land takes the lift off again.
    const Vec3 result = target->object().localPosition() + mergeLift;
    windUp(target->object(), dragged);
    EffectSpawner::effect->specials().HechengLightning(target, selector, mergeTime);

    TimeMgr::Wait(windUpTime, [=] {
        glide(selector->object(), result, crashTime);
        glide(target->object(), result, crashTime);
    });
    TimeMgr::Wait(mergeTime, [=] {
        controller().JewelMark->setActive(true);
        EffectSpawner::effect->shakeBoard("JewelDoudong2");
        EffectSpawner::effect->specials().HechengEnd(result);
        land(selector->object(), result);
        land(target->object(), result);
    });
    return mergeTime;
}
