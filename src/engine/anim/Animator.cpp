/*
 * Plays one clip of a set as the current state and blends from state to state. States change by
 * crossFade, by parameters, or by a clip's "next" when it ends, and all of these go through enter,
 * which sets up the fade that animate then counts down. While the object is hidden, startsOver_
 * postpones the choice of state to onEnable.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(Animator) {
    FIELD(clips);
    FIELD(state);
    FIELD(speed);
    HANDLER(play);
    VALIDATE(validate);
}

namespace {

/// The blend into and out of a state that a bool parameter holds.
constexpr float switchSeconds = 0.1f;

}  // namespace

void Animator::crossFade(std::string_view name, float fraction) {
    const Clip* clip = clips.find(name);
    if (object().activeInTree()) {
        if (!clip) return logs::error("{} has no state {} in \"{}\"", object().path(), name, clips.data().name);
        startsOver_ = false;
    } else {
        if (!clip) return;
        // A request on an inactive object is remembered with its frame: onEnable keeps it only if
        // the object appears in that same frame, and otherwise takes the resting state.
        startsOver_ = true;
        requestFrame_ = frame::count();
    }
    enter(clip, fraction * clip->length);
}

std::string_view Animator::currentState() const {
    return current() ? std::string_view(current()->name) : std::string_view();
}

float Animator::lengthOf(std::string_view name) const {
    const Clip* clip = clips.find(name);
    return clip ? clip->length : 0;
}

void Animator::setClips(ClipSet set) {
    clips = set;
    posing_.relaxAll();
    enter(restingState(), 0);
}

void Animator::setBool(std::string_view name, bool value) {
    setFloat(name, value);
    const bool held = current() && current()->when == name;
    // Nothing to do if the state already matches the value, or if onEnable will choose the state
    // anyway.
    if (startsOver_ || held == value) return;
    const Clip* resting = restingState();
    if (held || (resting && resting->when == name)) enter(resting, switchSeconds);
}

void Animator::setFloat(std::string_view name, float value) {
    // Removing and adding again moves the parameter to the end, the order restingState relies on
    // to find the latest one raised.
    parameters_.removeIf([&](const Parameter& each) { return each.name == name; });
    parameters_.add({std::string(name), value});
}

float Animator::parameter(std::string_view name, float unset) const {
    for (const Parameter& each : parameters_)
        if (each.name == name) return each.value;
    return unset;
}

/// The state of the bool that was raised last, or else the first state.
const Clip* Animator::restingState() const {
    for (int i = parameters_.size() - 1; i >= 0; --i)
        for (const auto& clip : clips.data().clips)
            if (parameters_[i].value != 0 && clip->when == parameters_[i].name) return clip.get();
    const std::string& first = state.empty() ? clips.data().defaultState : state;
    return first.empty() ? nullptr : clips.find(first);
}

void Animator::enter(const Clip* clip, float fadeSeconds) {
    fadeSeconds_ = fadeLeft_ = fadeSeconds;
    begin(clip);
    if (!clip) posing_.relaxAll();
}

void Animator::onEnable() {
    if (std::exchange(startsOver_, false)) {
        enter(requestFrame_ == frame::count() ? current() : restingState(), 0);
        posing_.relaxAll();
    }
    wake();
}

void Animator::onDisable() {
    // The component is still enabled only when its object was hidden; disabling the component
    // alone keeps its state.
    const bool hidden = enabled();
    if (hidden) startsOver_ = true;
}

void Animator::animate(float seconds) {
    const Clip* clip = current();
    fadeLeft_ -= std::abs(seconds);
    // With a fade of 0.1 and 0.025 left, the weight is 0.75. A zero fade skips the division.
    const float weight = fadeLeft_ > 0 ? 1 - fadeLeft_ / fadeSeconds_ : 1;
    advance(clip->speedBy.empty() ? seconds : seconds * getFloat(clip->speedBy), weight);
    // advance may have changed the state, and then the rest no longer concerns this clip.
    if (current() != clip) return;
    posing_.relaxOthers(ended() ? 1 : weight);
    if (ended() && !clip->next.empty()) enter(clips.find(clip->next), 0);
}
