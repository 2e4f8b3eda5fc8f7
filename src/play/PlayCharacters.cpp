/*
 * Plays the animations of the character, its thought bubble and the vacuum cleaner. Starting a
 * state of the character sets a timer from the animation's length, and when that runs out onUpdate
 * picks idle or surprised. The values of the state enums are used as places in the rig's animation
 * list, so their order must match the rig.
 */
#include "play/PlayCharacters.h"

#include <utility>

#include "engine/anim/Figure.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "play/GameController.h"
#include "play/StepCounter.h"

COMPONENT(PlayRuleCtrl) {}
COMPONENT(Fuhaocontral) {}
COMPONENT(XichenqiCtrl) {}

namespace {

using State = PlayRuleCtrl::StateList;

/// A reaction gives way this long before its animation ends.
constexpr float reactionCut = 0.5f;

/// Plays the animation at that place in the rig's list, and returns its length; 0 if there is none.
float playByIndex(Object& owner, int index) {
    Figure& figure = *owner.require<Figure>();
    if (index < 0 || index >= figure.animationCount()) return 0;
    figure.play(figure.animationName(index));
    // A 2-second animation at a time scale of 2 lasts 1 second.
    return figure.animationLength(index) / figure.timeScale;
}

}  // namespace

PlayRuleCtrl& PlayRuleCtrl::character() {
    return *controller().NPC->require<PlayRuleCtrl>();
}

float PlayRuleCtrl::GetActionTime(StateList type) {
    GameController& game = controller();
    if (type != State::chijing) {
        game.fuhao->setActive(false);
    } else if (game.GameState == PlayState::PLAYING) {
        game.fuhao->setActive(true);
        Fuhaocontral::fuhao->SetFuhaoState(Fuhaocontral::StateList::Amazed);
    }
    const bool playsToItsEnd = isAnyOf(type, State::duihua1, State::exit, State::huxi, State::walk);
    // A reaction of 1.2 seconds holds for 0.7; one shorter than the cut gives 0 and yields on the
    // next update.
    return std::max(playByIndex(object(), codeOf(type)) - (playsToItsEnd ? 0 : reactionCut), 0.f);
}

void PlayRuleCtrl::SetLurraState(StateList type) {
    state = type;
    time_ = GetActionTime(type);
}

void PlayRuleCtrl::SetState(StateList type) {
    if (std::exchange(state, type) == State::huxi) time_ = GetActionTime(type);
}

void PlayRuleCtrl::onUpdate() {
    const GameController& game = controller();
    const Ref<Object> shadow = object().child(0);
    // The timer stands still while the vacuum cleaner is out, so the current state is held.
    if (!game.Xichenqi->active()) time_ -= frame::deltaTime();
    if (time_ > 0) {
        if (isAnyOf(state, State::enter, State::exit)) shadow->setActive(false);
        return;
    }
    shadow->setActive(true);
    // This is decided anew each time a state runs out, so the surprised state repeats for as long
    // as few steps are left.
    const bool worried = game.GameStep <= StepCounter::fewSteps && game.GameState == PlayState::PLAYING;
    SetLurraState(worried ? State::chijing : State::huxi);
}

void Fuhaocontral::onCreate() {
    fuhao = this;
}

void Fuhaocontral::SetFuhaoState(StateList type) {
    // The hint asks for the same face on every frame.
    Figure& figure = *object().require<Figure>();
    // `None` is -1 and leaves the running animation as it is.
    if (codeOf(type) >= 0 && codeOf(type) < figure.animationCount())
        figure.keepPlaying(figure.animationName(codeOf(type)));
}

void XichenqiCtrl::SetLurraState(int type) {
    playByIndex(object(), type);
}
