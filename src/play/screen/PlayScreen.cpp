/*
 * Keeps the play screen's taps and buttons alive each frame, and fits its edges once to the height
 * of the screen.
 */
#include "play/screen/PlayScreen.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "home/hud/ButtonAnim.h"
#include "play/Timer.h"

COMPONENT(PlayScene) {
    FIELD(ButtonList);
}

COMPONENT(PlayScreenCorrection) {
    FIELD(Change);
    FIELD(Proportion);
    FIELD(Taigao);
}

void PlayScene::onUpdate() {
    float& pause = Timer::timer->UIClickTime;
    if (!Is_ini) return;
    // The last frame may leave this slightly below zero.
    if (pause > 0) pause -= frame::deltaTime();
    ButtonAnim::updateAll(ButtonList);
}

void PlayScreenCorrection::onStart() {
    // With a `Proportion` of 0.5 and 100 units of extra height, `Change` goes down 50 and the
    // lifted objects go up 100.
    const Vec2 shift(0, Proportion * (screen::size().y - screen::referenceHeight));
    Change->setAnchoredPosition(Change->anchoredPosition() - shift);
    for (const Ref<Object>& lifted : Taigao) lifted->setAnchoredPosition(lifted->anchoredPosition() + 2.f * shift);
}
