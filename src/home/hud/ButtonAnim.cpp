/*
 * Animates a button by adding small steps to its scale and position each frame. A breath lasts 1.8
 * seconds and ends by restoring the rest pose, while a pop, chosen through `type`, runs first for
 * 0.9 seconds and then hands over to breathing. The breath's clock keeps running during the pop.
 */
#include "home/hud/ButtonAnim.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(ButtonAnim) {
    FIELD(type);
}

namespace {

constexpr float breathSeconds = 1.8f, popSeconds = 0.9f;
/// Scale a second.
constexpr float speed = 0.06f;
/// Local units a frame.
constexpr float hop = 1.5f * speed;

/// How fast a pop grows in each sixth of its time, from the last to the first.
constexpr int popPhases = 6;
// Indexed by the time left, so it reads backwards: with 0.8 seconds left the phase is 5 and the
// rate 1.5, with 0.1 left it is phase 0 and -1/3.
constexpr float outwardRates[popPhases] = {-1.f / 3, 1.f / 3, -0.5f, 0.5f, -0.5f, 1.5f};
constexpr float inwardRates[popPhases] = {1.f / 3, -1.f / 3, 0.5f, -0.5f, 1, -1};
constexpr float scaleAfterOutwardPop = 0.85f;

Vec3 squashStep(float timeLeft) {
    const float step = frame::deltaTime() * speed * (timeLeft > breathSeconds / 2 ? 1.f : -1.f);
    return {0.8f * step, -step * 2 / 3, 0};
}

Vec3 hopStep(float timeLeft) {
    // Sinks until 1.35 seconds are left, rises until 0.45, then sinks again.
    const bool rising = timeLeft > breathSeconds / 4 && timeLeft <= breathSeconds * 3 / 4;
    return {0, rising ? hop : -hop, 0};
}

}  // namespace

void ButtonAnim::updateAll(const List<Ref<ButtonAnim>>& buttons) {
    for (const Ref<ButtonAnim>& button : buttons)
        if (button && button->running()) button->OnUpdate();
}

void ButtonAnim::onCreate() {
    pos = object().localPosition();
    scale = object().localScale();
    onStart();
}

void ButtonAnim::onStart() {
    SetPos(scale, object().localPosition());
}

void ButtonAnim::SetPos(Vec3 _scale, Vec3 _pos_Begin) {
    scale = scale_Begin = _scale;
    pos_Begin = _pos_Begin;
    object().setLocalPosition(pos_Begin);
    time = breathSeconds;
    popTime_ = popSeconds;
}

void ButtonAnim::OnUpdate() {
    // A hop is a fixed distance per frame, so without this a paused game would still move the
    // button.
    if (frame::timeScale() == 0) return;
    Object& button = object();
    time -= frame::deltaTime();
    if (time > 0) {
        scale_c += squashStep(time);
        pos_c += hopStep(time);
    } else {
        // Restoring the pose clears whatever uneven frame times have added up to.
        button.setLocalScale(scale_Begin);
        button.setLocalPosition(pos_Begin);
        time = breathSeconds;
    }
    if (type != breathing) return pop();
    button.setLocalScale(button.localScale() + squashStep(time));
    button.setLocalPosition(button.localPosition() + hopStep(time));
}

void ButtonAnim::pop() {
    Object& button = object();
    const bool outwards = type == popOutwards;
    popTime_ -= frame::deltaTime();
    if (popTime_ > 0) {
        // With the full time left the quotient is 6, one past the table, hence the `min`.
        const int phase = std::min(static_cast<int>(popTime_ / popSeconds * popPhases), popPhases - 1);
        const float growth = frame::deltaTime() * speed * (outwards ? outwardRates : inwardRates)[phase];
        button.setLocalScale(button.localScale() + Vec3(growth, growth, 0));
        return;
    }
    button.setLocalScale(outwards ? scale * scaleAfterOutwardPop : scale + scale_c);
    button.setLocalPosition(outwards ? pos : pos + pos_c);
    // Only `SetPos` refills the pop's time. Setting `type` alone after a finished pop jumps
    // straight to its end pose.
    type = breathing;
}
