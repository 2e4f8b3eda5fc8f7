#pragma once

#include "core/sound/AudioPlayer.h"

/// The music player. Whoever leaves a scene sets `MusicState`; the next scene's controller answers it with
/// `InstantiateMusic` and a `BG_` operation, and clears it.
class MusicController : public AudioPlayer {
public:
    static constexpr int keepMusic = 0, playMusic = 1, homeMusic = 2;

    static inline Ref<MusicController> Music;

    /// The tracks of the current scene.
    List<AudioClip> MusicClips;
    int MusicState = keepMusic;

    void onCreate() override;

    /// Takes the current scene's tracks; a scene without any keeps the last.
    void InstantiateMusic();
    void MusicON() { audiosource->mute = false; }
    void MusicOFF() { audiosource->mute = true; }
    /// Ends a passing `MusicOFF`, unless the player has switched the music off.
    void restore();

    void BG_Login() { startTrack(0); }
    void BG_menu() { startTrack(0); }
    void BG_play_one() { startTrack(0); }
    void BG_play_two() { startTrack(1); }

private:
    void startTrack(int index);
};

/// The music player, which is made on first use if no scene has brought it.
MusicController& music();
