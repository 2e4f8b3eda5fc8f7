/*
 * Takes chicks out of baskets and animates the chicks that sit in them. A hit on any square of a
 * basket counts one chick toward the goals and hides it; the hit that takes the last one also
 * clears the basket's squares and sends its picture off. The animation works apart from this,
 * changing the scale every frame after a random wait.
 */
#include "pieces/obstacles/Baskets.h"

#include "board/MultiCell.h"
#include "core/sound/SoundController.h"
#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "pieces/damage/Damage.h"
#include "pieces/damage/GoalCounting.h"

namespace {

constexpr float breathSeconds = 1.8f;
constexpr int hopPhases = 6;
constexpr float hopPhaseSeconds = 0.15f;
/// Scale a second.
constexpr float chickSpeed = 0.1f;
/// How fast a chick grows in each phase of the two hops.
constexpr float hopRates[2][hopPhases] = {{1.5f, -0.5f, 0.5f, -0.5f, 1.f / 3, -1.f / 3},
                                          {-1, 1, -0.5f, 0.5f, -1.f / 3, 1.f / 3}};

void flyOff(Ref<BasketObj> basket) {
    Board& board = liveBoard();
    // The squares and the list entry go before the flight starts, so a later hit cannot find this
    // basket.
    for (GridPos pos : basket->PosList) Damage::takeAway(board.JewelGribScript(pos));
    board.BasketList.remove(basket);

    const Vec2 from = basket->object().localPosition();
    // A basket at x 2 leaves for x -3, one at x 5 for x 11.
    const bool goesLeft = from.x < 4;
    const Ref<AnimationCurveTutor> flight = basket->object().add<AnimationCurveTutor>();
    flight->num = goesLeft ? -20.f : 20.f;
    flight->SetPos(from, Vec2(goesLeft ? -3 : 11, from.y - 3));
}

}  // namespace

void Baskets::BasketBrokenAround(Ref<JewelObj> obj, float waitTime) {
    sounds().Lanzi();
    const List<Ref<BasketObj>>& baskets = liveBoard().BasketList;
    const int index =
        baskets.indexIf([&](const Ref<BasketObj>& each) { return each->PosList.contains(obj->square()); });
    if (index < 0) return;

    // This holds its own reference, because flyOff removes the entry from the list being read.
    const Ref<BasketObj> basket = baskets[index];
    if (basket->Count > 0) {
        // The count drops first and then serves as the index: with 3 chicks left, number 2 is
        // taken and 2 remain.
        const Ref<Object> chick = basket->DollList[--basket->Count];
        GoalCounting::TargetCheck(obj, chick, waitTime);
        chick->setActive(false);
    }
    if (basket->Count > 0)
        Func::PlayAnim(basket->object(), "Xiaojizaikuang");
    else
        flyOff(basket);
}

COMPONENT(Xiaojizai) {
    FIELD(type);
}

void Xiaojizai::onStart() {
    restScale_ = object().localScale();
    wait_ = rng::cosmetic().range(0.f, 1.f);
    breathLeft_ = breathSeconds;
    hopLeft_ = hopPhases * hopPhaseSeconds;
}

void Xiaojizai::onUpdate() {
    const float seconds = frame::deltaTime();
    if (wait_ > 0) {
        wait_ -= seconds;
        return;
    }
    const Vec2 breath = breathe(seconds);
    // Summed during a hop as well, so that the hop can end on the scale that breathing would have
    // reached.
    breathed_ += breath;
    if (type == 0)
        grow(breath);
    else
        hop(seconds);
}

/// Returns this frame's change: flatter and wider for half a breath, and then back.
Vec2 Xiaojizai::breathe(float seconds) {
    breathLeft_ -= seconds;
    if (breathLeft_ <= 0) {
        // Each breath starts from the exact rest scale, so small frame errors do not add up.
        object().setLocalScale(restScale_);
        breathed_ = Vec2(0);
        breathLeft_ = breathSeconds;
    }
    // Above 0.9 seconds left the chick widens, below that it narrows.
    const float sign = breathLeft_ > breathSeconds / 2 ? 1 : -1;
    return Vec2(4.f / 5, -2.f / 3) * sign * chickSpeed * seconds;
}

void Xiaojizai::hop(float seconds) {
    hopLeft_ -= seconds;
    if (hopLeft_ <= 0) {
        object().setLocalScale(type == 1 ? restScale_ * 0.85f : restScale_ + Vec3(breathed_, 0));
        type = 0;
        return;
    }
    // With 0.5 seconds left, 0.5 / 0.15 gives 3 and the phase is 5 - 3 = 2. The lower bound covers
    // a full 0.9 seconds, which would give -1.
    const int phase = std::max(0, hopPhases - 1 - static_cast<int>(hopLeft_ / hopPhaseSeconds));
    grow(Vec2(hopRates[type != 1][phase] * chickSpeed * seconds));
}

void Xiaojizai::grow(Vec2 by) {
    object().setLocalScale(object().localScale() + Vec3(by, 0));
}
