#pragma once

#include "engine/anim/Posing.h"

/// What the animator and the clip player share: a clip's clock, its events, and a place in the frame's animation
/// pass, which visits only those with something to play.
class Playback : public Component {
public:
    /// Where named clips come from.
    ClipSet clips;
    float speed = 1;

    /// Seconds into the current clip.
    float time() const { return time_; }

protected:
    /// Its first pose is written in this frame's animation pass.
    void begin(const Clip* clip);
    /// Joins the animation pass if there is something to play.
    void wake();
    /// Moves the clock and writes the pose. Events come last and may change anything, the current clip included.
    void advance(float seconds, float weight = 1);
    /// Throws if a named state is missing, or one that plays from the start lacks a target or a handler.
    void checkClips(std::string_view first);

    const Clip* current() const { return clip_; }
    bool ended() const { return ended_; }
    /// Once a frame, while running and not ended.
    virtual void animate(float seconds) = 0;

    Posing posing_;

private:
    static void animateAll();
    static void poseLateStarters();
    void fireCalls(const Clip& clip, float from, float to, unsigned run);

    static const bool hooked;

    const Clip* clip_ = nullptr;
    float time_ = 0;
    unsigned run_ = 0;
    bool posed_ = false;
    bool ended_ = true;
    bool awake_ = false;
};
