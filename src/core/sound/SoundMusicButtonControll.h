#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Slider;

/// A scene's audio settings: applies the stored switches when the scene starts, and serves the buttons that flip them.
class SoundMusicButtonControll : public Component {
public:
    static inline Ref<SoundMusicButtonControll> SoundMusic;

    /// The pictures of the sound (yinxiao) and music buttons, and the volume sliders. Any may be unbound.
    Ref<Image> yinxiao, Music;
    Ref<Slider> sound_s, music_s;
    /// Music on, music off, sound on, sound off.
    List<Sprite> ButtonSprite;

    void onCreate() override { SoundMusic = this; }
    void onStart() override { SetButtonState(); }

    void SetButtonState();
    /// Moves the sliders to the players' volumes.
    void showVolumes();

    /// Switch a channel and set its volume to all or nothing. The praise follows the sound.
    void musicChange();
    void soundChange();
    /// Switch one channel and leave its volume.
    void BMusic();
    void BSound();
    void BPraise();
    /// For the sliders. Volumes are not saved.
    void setMusicVolume(float value);
    void setSoundVolume(float value);

    void QuitApp();

private:
    void showSwitches();
};
