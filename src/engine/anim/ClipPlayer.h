#pragma once

#include "engine/anim/Playback.h"

/// Plays one clip at a time, from its set or built in code. A finished clip stops writing and leaves its last pose.
/// Disabling the player pauses it; hiding its object stops it.
class ClipPlayer : public Playback {
public:
    /// Played whenever the object is shown.
    std::string autoPlay;

    /// Replaces any clip added under that name. One that is playing runs on.
    void addClip(std::string_view name, Clip clip);
    /// From its beginning; an unknown clip is a logged error.
    void play(std::string_view name);
    void stop() { begin(nullptr); }
    bool isPlaying() const { return !ended(); }
    bool isPlaying(std::string_view name) const { return isPlaying() && current()->name == name; }

    void onEnable() override;
    void onDisable() override;
    void validate() { checkClips(autoPlay); }

private:
    void animate(float seconds) override;

    List<std::shared_ptr<const Clip>> added_;
    std::shared_ptr<const Clip> playing_;
    bool wasHidden_ = true;
};
