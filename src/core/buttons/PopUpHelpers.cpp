/*
 * Small helpers driven by clips, buttons and the scene: two switch an animator, one writes a bar's
 * fill as text, and one swings a panel's height.
 */
#include "core/buttons/PopUpHelpers.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PopUpAnim::UIAniClose() {
    if (const Ref<Animator> animator = get<Animator>()) animator->setEnabled(false);
}

void PopUpUIAnimCtrl::SetOn() {
    object().require<Animator>()->setEnabled(true);
}

void PopUpUIAnimCtrl::SetOff() {
    object().require<Animator>()->setEnabled(false);
}

void UIjindu::onStart() {
    _instance = this;
    baifenbi = object().require<Text>();
    ChangeValue();
}

void UIjindu::ChangeValue() {
    // Cuts off the fraction: a fill of 0.756 reads 75%.
    baifenbi->text = fmt::format("{}%", static_cast<int>(jindu->fillAmount * 100));
}

void BreathingPanel::onUpdate() {
    constexpr float stepPerFrame = 0.00025f, tallest = 1.05f;
    // The step counts frames, not seconds: from 1 to 1.05 takes about 200 frames, so the pace
    // follows the frame rate.
    const float height = object().localScale().y + (is_up ? stepPerFrame : -stepPerFrame);
    const bool turns = is_up ? height >= tallest : height <= 1;
    // At a turn the height is set to the limit itself, so overshoot does not build up.
    object().setLocalScale({1, turns ? (is_up ? tallest : 1) : height, 1});
    if (turns) is_up = !is_up;
}

COMPONENT(PopUpAnim) {
    HANDLER(UIAniClose);
}

COMPONENT(PopUpUIAnimCtrl) {
    HANDLER(SetOn);
    HANDLER(SetOff);
}

COMPONENT(UIjindu) {
    FIELD(jindu);
    HANDLER(ChangeValue);
}

COMPONENT(UIPanel1) {}
COMPONENT(UIPanel2) {}
COMPONENT(UIPanel3) {}
