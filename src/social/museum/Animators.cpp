/*
 * Keeps animated figures busy: each plays an animation, counts its length down frame by frame and
 * draws another when it runs out. ThiefCtrl and LurraMuseum share IdleCountdown for this. Lurra
 * has a countdown of its own, because it also walks along x and, while isEnergyFull is set,
 * follows a fixed route instead of the draw.
 */
#include "social/museum/Animators.h"

#include "engine/anim/Figure.h"
#include "engine/base/Random.h"
#include "engine/time/Frame.h"
#include "play/GameController.h"

COMPONENT(Lurra) {
    FIELD(isEnergyFull);
    FIELD(step);
}
COMPONENT(ThiefCtrl) {}
COMPONENT(LurraMuseum) {
    FIELD(WhichOne);
}
COMPONENT(LurraController) {}

namespace {

/// The idle draws, of 99: below 70 the first standby, below 90 the second, else the third.
constexpr int idleDraws = 99, firstIdle = 70, secondIdle = 90;

}  // namespace

float scaledLength(const Figure& figure, int index) {
    // An animation of 2 s at time scale 2 is over in 1 s. The scale must not be zero.
    return figure.animationLength(index) / figure.timeScale;
}

void IdleCountdown::begin(Figure& figure, const std::array<int, 3>& standby) {
    figure.play(figure.animationName(standby[0]));
    AnimationTime = bedinTime = figure.animationLength(standby[0]);
}

bool IdleCountdown::tick(float frameSeconds) {
    // AnimationTime hands over a new length: it is taken up once, then zeroed so the next frame
    // doesn't restart the count. A length of 2 s with a frame of 0.1 s leaves 1.9 s.
    if (AnimationTime > 0) {
        time = AnimationTime;
        AnimationTime = 0;
    }
    time -= frameSeconds;
    return time <= 0;
}

void IdleCountdown::randomIdle(Figure& figure, const std::array<int, 3>& standby) {
    const int draw = rng::cosmetic().range(0, idleDraws);
    playFor(figure, standby[draw < firstIdle ? 0 : draw < secondIdle ? 1 : 2]);
}

void IdleCountdown::playFor(Figure& figure, int index) {
    figure.play(figure.animationName(index));
    AnimationTime = scaledLength(figure, index);
}

Figure& Lurra::figure() {
    return *object().require<Figure>();
}

float Lurra::GetActionTime(int state) {
    // Replaces the parameter only, which hides the member of the same name; SetLurraState still
    // stores the value it was given.
    if (state < 0 || state >= std::ssize(names)) state = Standby_a;
    figure().play(names[state]);
    return scaledLength(figure(), state);
}

void Lurra::SetLurraState(int type) {
    state = type;
    time = GetActionTime(type);
}

void Lurra::Tap() {
    time = GetActionTime(rng::cosmetic().range(0, idleDraws) < 50 ? Standby_b : Standby_c);
}

void Lurra::onStart() {
    time = GetActionTime(Standby_a);
}

void Lurra::moveBy(float dx) {
    Vec3 place = object().localPosition();
    place.x += dx;
    object().setLocalPosition(place);
}

void Lurra::onUpdate() {
    // After a win the countdown stands still, and so does the mascot; its animation goes on.
    if (GameController::action && GameController::action->isWin) return;
    time -= frame::deltaTime();
    const float x = object().localPosition().x;
    if (time > 0) {
        // The energy-full walk uses 0 and 1 for its directions; a wander walks in Move_a and Move_b.
        const bool right = isEnergyFull ? state == 0 : state == Move_a;
        const bool left = isEnergyFull ? state == 1 : state == Move_b;
        if (right) {
            moveBy(stride);
            // x was read before the step, so x + stride is where the figure stands now. Ending the
            // countdown at the bound makes the next frame call chooseNext, which moves the route
            // on.
            if (isEnergyFull && step == 0 && x + stride >= walkRightTo) time = 0;
        } else if (left) {
            moveBy(-stride);
            if (isEnergyFull && step == 1 && x - stride <= walkLeftTo) time = 0;
        }
        return;
    }
    // These two end with the figure hidden. The next action is still chosen, so one is already set
    // when it is shown again.
    if (state == Raise_b || state == Push_b) object().setActive(false);
    state = -1;
    chooseNext();
}

void Lurra::chooseNext() {
    const float x = object().localPosition().x;
    // The route has three stages: right to walkRightTo, then a drop to walkDropY; left to
    // walkLeftTo; and from step 2 on, the tips animation over and over. A time of 0 lets the next
    // frame start the new stage.
    if (isEnergyFull) {
        if (step == 0) {
            state = 0;
            time = GetActionTime(Move_a);
            if (x >= walkRightTo) {
                time = 0;
                Vec3 place = object().localPosition();
                place.y = walkDropY;
                object().setLocalPosition(place);
                step = 1;
            }
        } else if (step == 1) {
            state = 1;
            time = GetActionTime(Move_b);
            if (x <= walkLeftTo) {
                time = 0;
                step = 2;
            }
        } else {
            state = Standby_a;
            time = GetActionTime(Tips_a);
            if (tipsa) ++step;
        }
        return;
    }
    for (;;) {
        a = rng::cosmetic().range(0, 100);
        // Later tests override earlier ones: a draw of 66 passes 49 and 63 and ends as Standby_c,
        // while 48 passes none and stays Standby_a.
        int chosen = Standby_a;
        if (a >= 49) chosen = Standby_b;
        if (a >= 63) chosen = Standby_c;
        if (a >= 70) chosen = Move_a;
        if (a >= 85) chosen = Move_b;
        // At either end, a walk that would lead further out is drawn again. The loop ends because
        // the standbys are accepted anywhere.
        if ((chosen == Move_a && x >= rightmost) || (chosen == Move_b && x <= leftmost)) continue;
        state = chosen;
        time = GetActionTime(chosen);
        return;
    }
}

Figure& ThiefCtrl::figure() {
    return *object().require<Figure>();
}

float ThiefCtrl::GetActionTime(int state) {
    if (state < 0 || state >= std::ssize(AnimationName)) state = standby[0];
    figure().play(AnimationName[state]);
    return scaledLength(figure(), state);
}

void ThiefCtrl::SetLurraState(int type) {
    state = type;
    // A length still waiting here would replace the new countdown at the next tick.
    idle.AnimationTime = 0;
    idle.time = GetActionTime(type);
}

void ThiefCtrl::onStart() {
    idle.begin(figure(), standby);
}

void ThiefCtrl::onUpdate() {
    if (idle.tick(frame::deltaTime())) idle.randomIdle(figure(), standby);
}

void LurraMuseum::onStart() {
    idle.begin(*object().require<Figure>(), standby);
}

void LurraMuseum::onUpdate() {
    if (idle.tick(frame::deltaTime())) idle.randomIdle(*object().require<Figure>(), standby);
}
