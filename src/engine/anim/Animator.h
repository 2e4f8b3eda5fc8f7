#pragma once

#include "engine/anim/Playback.h"

/// Plays one state at a time: `<Animator clips="kit/panel" state="Show"/>`. Each clip of the set is a state.
///
/// What a state moved returns to rest when another begins. Disabled, the animator holds its pose; shown again after
/// its object was hidden, it starts over from rest and its first state.
class Animator : public Playback {
public:
    /// The first state. Empty means the set's default, if it has one.
    std::string state;

    /// Starts the state from its beginning; an unknown one is a logged error. A hidden object forgets the request
    /// unless it is shown within the frame.
    void play(std::string_view name) { crossFade(name, 0); }
    /// The same, blending from the present pose over a fraction of the new state's length.
    void crossFade(std::string_view name, float fraction);
    bool hasState(std::string_view name) const { return clips.find(name) != nullptr; }
    /// Empty for none. A state that has ended stays current.
    std::string_view currentState() const;
    /// In seconds; 0 for an unknown state.
    float lengthOf(std::string_view name) const;
    bool isPlaying() const { return !ended(); }
    /// Changes the set and starts over.
    void setClips(ClipSet set);

    /// True enters the state whose `when` names it, and false leaves that for the first state.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const { return parameter(name, 0) != 0; }
    void setFloat(std::string_view name, float value);
    /// 1 until it is set, since floats are speeds.
    float getFloat(std::string_view name) const { return parameter(name, 1); }

    void onEnable() override;
    void onDisable() override;
    void validate() { checkClips(state); }

private:
    struct Parameter {
        std::string name;
        float value;
    };

    void animate(float seconds) override;
    void enter(const Clip* clip, float fadeSeconds);
    const Clip* restingState() const;
    float parameter(std::string_view name, float unset) const;

    List<Parameter> parameters_;
    float fadeSeconds_ = 0, fadeLeft_ = 0;
    long requestFrame_ = -1;
    bool startsOver_ = true;
};
