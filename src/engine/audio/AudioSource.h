#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays one clip, which may loop, and any number of one-shots over it. All fall silent when it is disabled or gone.
/// Sounds run on unscaled frame time, so `isPlaying` answers the same with and without a sound device.
class AudioSource : public Component {
public:
    /// What `play` starts; `loop` is read then too.
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;
    /// From 0 to 1. Like `mute`, it also applies to what is already playing.
    float volume = 1;
    bool mute = false;

    /// Starts `clip` from its beginning, in place of the one before. With no clip, only that one stops.
    void play();
    /// No clip plays nothing.
    void playOneShot(AudioClip sound, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void stop();
    /// The clip or a one-shot.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override { stop(); }
};
