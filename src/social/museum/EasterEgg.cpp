/*
 * Runs the museum's easter egg as a loop passed between components. A timer slides a shadow in at
 * the view's edge, a tap on it unlocks the twelfth character with a gift, closing the gift's panel
 * starts the dizzy animation, and the end of that animation locks the character and starts the
 * timer again. The stage is kept in the character's Locked and is_Gift, which are saved at each
 * change so that a later start can pick the loop up, and in the static is_CaiDan, which lets
 * GifeClose act on the twelfth character.
 */
#include "social/museum/EasterEgg.h"

#include "core/screen/PanelMotion.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Figure.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MuseumView.h"

COMPONENT(CaiDanCtrl) {
    FIELD(shadow);
    FIELD(time);
}
COMPONENT(LurraCaiDan) {
    HANDLER(Tap);
}
COMPONENT(LurraUnlockUICtrl) {}
COMPONENT(ShadowCtrl) {
    HANDLER(Tap);
}
COMPONENT(LurraListCtrl) {
    FIELD(LurraList);
}

namespace {

// Counted from 1, so the object list is indexed with one less.
constexpr int hidden = MuseumView::hiddenCharacter;
constexpr float shortestStay = 3, longestStay = 5;
/// A chance to run comes up as a draw below this, of 0 to 99.
constexpr float runChance = 50;

LurraInfo& twelfth() {
    return MuseumView::character(hidden);
}

// Gives an empty reference while no LurraListCtrl exists, so callers test the result before they
// reach for a child.
Ref<Object> twelfthObject() {
    return LurraListCtrl::lurra ? LurraListCtrl::lurra->LurraList[hidden - 1] : Ref<Object>();
}

void setShadowX(Object& shadow, float x) {
    Vec3 place = shadow.localPosition();
    place.x = x;
    shadow.setLocalPosition(place);
}

}  // namespace

void CaiDanCtrl::onCreate() {
    caidan = this;
}

void CaiDanCtrl::onStart() {
    time_c = time;
    setEnabled(false);
}

// A lost draw leaves the component enabled and costs another full interval, as the countdown is
// reloaded before the draw. While a run is under way neither the countdown nor the draw goes on.
void CaiDanCtrl::onUpdate() {
    if (is_shadowShow) return;
    time_c -= frame::deltaTime();
    if (time_c > 0) return;
    time_c = time;
    if (rng::cosmetic().range(0.f, 99.f) >= runChance) return;
    is_shadowShow = true;
    start(ShadowShow());
}

// is_shadowShow is tested again at each step, so clearing it from outside ends the run early. With
// the steps of 20 the shadow goes from -322 to -222 in five frames, the first place not below
// shownX, and five steps back bring it to -322, just past leftX.
Routine CaiDanCtrl::ShadowShow() {
    float stay = rng::cosmetic().range(shortestStay, longestStay);
    if (is_shadowShow) {
        shadow->setActive(true);
        while (shadow && is_shadowShow && shadow->localPosition().x < shownX) {
            setShadowX(*shadow, shadow->localPosition().x + stepX);
            co_await nextFrame();
        }
        while (stay >= 0 && is_shadowShow) {
            const float frameSeconds = frame::deltaTime();
            stay -= frameSeconds;
            co_await waitSeconds(frameSeconds);
        }
        // The stay loop ends with stay below 0 unless the run was cancelled, so this loop moves
        // the shadow only after a full stay.
        while (shadow && is_shadowShow && shadow->localPosition().x >= leftX && stay <= 0) {
            setShadowX(*shadow, shadow->localPosition().x - stepX);
            co_await nextFrame();
        }
    }
    resetShadow();
    is_shadowShow = false;
    setEnabled(false);
}

void CaiDanCtrl::resetShadow() {
    if (!shadow) return;
    shadow->setActive(false);
    setShadowX(*shadow, restX);
}

// Does nothing unless both the museum and the runner exist. The record is changed and saved before
// MuseumLurraCreate is called.
void LurraCaiDan::Tap() {
    MuseumView* museum = MuseumView::live();
    CaiDanCtrl* runner = CaiDanCtrl::caidan ? &*CaiDanCtrl::caidan : nullptr;
    if (!museum || !runner) return;
    MuseumView::is_CaiDan = true;
    runner->resetShadow();
    panels::open(museum->LurraUnlock, {.plays = false});
    // The banner's component turns itself off when created and after each closing, so every
    // opening has to enable it.
    museum->LurraUnlock->require<LurraUnlockUICtrl>()->setEnabled(true);
    LurraInfo& character = twelfth();
    character.Locked = false;
    character.is_Gift = true;
    MuseumView::saveCharacters();
    runner->setEnabled(false);
    museum->MuseumLurraCreate();
}

void LurraUnlockUICtrl::onCreate() {
    ui = this;
    setEnabled(false);
}

void LurraUnlockUICtrl::onUpdate() {
    time -= frame::deltaTime();
    if (time <= 0) {
        time = leastSeconds;
        is_close = true;
    }
    if (!is_close || !input::pointerPressed()) return;
    panels::hide(Ref(&object()));
    setEnabled(false);
    is_close = false;
}

Figure& ShadowCtrl::figure() {
    return *object().require<Figure>();
}

void ShadowCtrl::onStart() {
    const LurraInfo& character = twelfth();
    // Unlocked without its gift: the run ended during the dizzy turn, which is over now.
    if (!character.Locked && !character.is_Gift) return afterDizzy();
    if (character.is_Gift) {
        if (const Ref<Object> owner = twelfthObject()) owner->child(0)->setActive(true);
        idle.playFor(figure(), ThiefCtrl::GiftState);
        // Replaces the scaled length that playFor has just loaded, so the first countdown is the
        // length without the time scale, as in IdleCountdown::begin.
        idle.AnimationTime = figure().animationLength(ThiefCtrl::GiftState);
    } else {
        idle.begin(figure(), ThiefCtrl::standby);
    }
}

// Out of the main camera's sight the countdown does not advance, so a dizzy turn also ends only
// while the figure is seen. The dizzy test comes before the others because the end of that
// animation must lead to afterDizzy and not to another idle.
void ShadowCtrl::onUpdate() {
    if (!Camera::main() || !Camera::main()->sees(figure())) {
        figure().resetPose();
        idle.time = 0;
        return;
    }
    if (!idle.tick(frame::deltaTime())) return;
    if (is_Dizzy) return afterDizzy();
    if (twelfth().is_Gift) {
        // Set here as well, because a gift loaded from an earlier save arrives without
        // LurraCaiDan::Tap, and GifeClose passes over the character while the flag is false.
        MuseumView::is_CaiDan = true;
        idle.playFor(figure(), ThiefCtrl::GiftState);
        return;
    }
    idle.randomIdle(figure(), ThiefCtrl::standby);
}

void ShadowCtrl::afterDizzy() {
    is_Dizzy = false;
    twelfth().Locked = true;
    MuseumView::saveCharacters();
    if (MuseumView* museum = MuseumView::live()) museum->MuseumLurraCreate();
    if (CaiDanCtrl::caidan) {
        // Cleared before the runner is enabled: CaiDanCtrl::onUpdate returns at once while it is
        // set, and the tap on the shadow leaves it as it was.
        CaiDanCtrl::caidan->is_shadowShow = false;
        CaiDanCtrl::caidan->setEnabled(true);
    }
    if (const Ref<Object> owner = twelfthObject())
        if (const Ref<AnimationCtrl> speech = owner->child(2)->get<AnimationCtrl>()) speech->reset();
}

// The flag makes the next end of the countdown call afterDizzy.
void ShadowCtrl::SetAvatar() {
    is_Dizzy = true;
    idle.playFor(figure(), ThiefCtrl::Avatar);
}

void ShadowCtrl::Tap() {
    MuseumView* museum = MuseumView::live();
    if (twelfth().is_Gift && museum) {
        // It plays its own way in, over the hall's dimmer, and lets go of it as it hides.
        panels::open(museum->Gife, {.covers = {{museum->BackUI}}, .plays = false});
        museum->Gife->require<Animator>()->play("Show");
        if (const Ref<Object> owner = twelfthObject()) owner->child(0)->setActive(false);
        return;
    }
    // Without a gift the tap plays one of the two rarer idles: a draw of 20 gives animation 14, a
    // draw of 70 gives 15.
    idle.playFor(figure(), rng::cosmetic().range(0, 99) < 50 ? ThiefCtrl::standby[1] : ThiefCtrl::standby[2]);
}

void AnimationCtrl::pause(bool paused) {
    if (const Ref<Animator> player = object().get<Animator>()) player->setEnabled(!paused);
}

void AnimationCtrl::OnUpdate() {
    if (is_wait && !is_end && input::pointerHeld()) GoOn();
}

void AnimationCtrl::GoOn() {
    is_end = true;
    is_wait = false;
    pause(false);
}

// Closing takes two calls. The first finds is_end false, freezes the animation and starts the
// wait; a held pointer then makes GoOn set is_end and resume, and the next call hides the panel.
// The flag is cleared at the end so that the next showing waits again.
void AnimationCtrl::SetClose() {
    pause(true);
    if (!is_end) {
        is_wait = true;
        return;
    }
    // With whatever it holds, as the gift holds the hall's dimmer.
    panels::hide(Ref(&object()));
    pause(false);
    is_end = false;
}

void AnimationCtrl::GifeClose() {
    SetClose();
    if (!MuseumView::is_CaiDan) return;
    const Ref<Object> owner = twelfthObject();
    if (!owner) return;
    const Ref<Object> speech = owner->child(2);
    // The character says that it is dizzy and goes back into the shadow to rest. The panel
    // normally shows a mission, so its count is hidden for this line.
    speech->at<Text>("Mission")->text = "头好晕……我先回影子里歇一会儿";
    speech->at("Count")->setActive(false);
    speech->setActive(true);
    if (const Ref<ShadowCtrl> twelve = owner->child(1)->get<ShadowCtrl>()) twelve->SetAvatar();
    // Unlocked without a gift is the saved state from which ShadowCtrl::onStart knows that the
    // dizzy turn was cut short.
    twelfth().is_Gift = false;
    MuseumView::saveCharacters();
}

void AnimationCtrl::SetMissionClose() {
    object().setActive(false);
    pause(false);
    is_end = false;
}

void AnimationCtrl::reset() {
    is_end = is_wait = false;
    pause(false);
    object().setActive(false);
}
