/*
 * Joins the music, sound and praise players to their stored on/off preferences and to the buttons
 * and sliders. A Channel pairs a player with its preference key, and a button handler writes the
 * new switch through it, which mutes or unmutes the player in the same step. The pictures are
 * chosen from the stored preference and the sliders from the live players, so the redraw has to
 * follow the write.
 */
#include "core/sound/SoundMusicButtonControll.h"

#include "core/settings/SetGame.h"
#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "play/PraiseController.h"
#include "tutorial/AIGame.h"

namespace {

// Indexes into ButtonSprite, so this order has to match the order in which the sprites are bound.
enum ButtonPicture { musicOn, musicOff, soundOn, soundOff };

/// A player and the preference that switches it.
struct Channel {
    AudioPlayer& player;
    std::string_view key;

    // An off channel is muted without touching its volume, and while AIGame runs an on channel
    // keeps its volume too.
    void applyStored() const {
        const bool on = audioKeys::isOn(key);
        player.audiosource->mute = !on;
        if (on && !AIGame::IsRunning()) player.audiosource->volume = 1;
    }
    /// Unlike a scene's start, a button takes an absent key for off.
    bool flipped() const { return prefs::getInt(key) == 0; }
    void set(bool on) const {
        prefs::setInt(key, on ? 1 : 0);
        player.audiosource->mute = !on;
    }
    void setWithVolume(bool on) const {
        set(on);
        player.audiosource->volume = on ? 1 : 0;
    }
    void flip() const { set(flipped()); }
};

Channel musicChannel() {
    return {music(), audioKeys::music};
}

Channel soundChannel() {
    return {sounds(), audioKeys::sound};
}

Channel praiseChannel() {
    return {praise(), audioKeys::praise};
}

// A muted player shows 0 whatever its volume. Otherwise this undoes the scaling of the slider
// handlers: with a Proportion of 0.5, slider 0.8 sets volume 0.4, and 0.4 / 0.5 gives 0.8 again.
void showVolume(const Ref<Slider>& slider, const AudioPlayer& player) {
    if (slider) slider->value = player.audiosource->mute ? 0 : player.audiosource->volume / player.Proportion;
}

}  // namespace

void SoundMusicButtonControll::SetButtonState() {
    for (const Channel& channel : {musicChannel(), soundChannel(), praiseChannel()}) channel.applyStored();
    showSwitches();
}

void SoundMusicButtonControll::showVolumes() {
    showVolume(music_s, music());
    showVolume(sound_s, sounds());
}

void SoundMusicButtonControll::showSwitches() {
    if (Music) Music->sprite = ButtonSprite[audioKeys::isOn(audioKeys::music) ? musicOn : musicOff];
    if (yinxiao) yinxiao->sprite = ButtonSprite[audioKeys::isOn(audioKeys::sound) ? soundOn : soundOff];
    showVolumes();
}

void SoundMusicButtonControll::musicChange() {
    sounds().Click();
    musicChannel().setWithVolume(musicChannel().flipped());
    showSwitches();
}

void SoundMusicButtonControll::soundChange() {
    sounds().Click();
    // Read once and given to both, so praise takes the sound's new state instead of flipping its
    // own: from sound 0 and praise 1, both end at 1.
    const bool on = soundChannel().flipped();
    soundChannel().setWithVolume(on);
    praiseChannel().setWithVolume(on);
    showSwitches();
}

void SoundMusicButtonControll::BMusic() {
    musicChannel().flip();
    showSwitches();
    sounds().Click();
}

// The click comes after the switch, so on switching off it meets a player that is already muted.
void SoundMusicButtonControll::BSound() {
    soundChannel().flip();
    showSwitches();
    sounds().Click();
}

void SoundMusicButtonControll::BPraise() {
    praiseChannel().flip();
    sounds().Click();
}

// Leaves mute alone, so moving the slider does not switch a muted player back on.
void SoundMusicButtonControll::setMusicVolume(float value) {
    music().audiosource->volume = value * music().Proportion;
}

void SoundMusicButtonControll::setSoundVolume(float value) {
    sounds().audiosource->volume = value * sounds().Proportion;
    praise().audiosource->volume = value * praise().Proportion;
}

void SoundMusicButtonControll::QuitApp() {
    if (const Ref<SetGame> panel = findInScene<SetGame>()) panel->CloseAnim();
    VelloqSDkCtrl::GameExit();
}

COMPONENT(SoundMusicButtonControll) {
    OPTIONAL_FIELD(yinxiao);
    OPTIONAL_FIELD(Music);
    OPTIONAL_FIELD(sound_s);
    OPTIONAL_FIELD(music_s);
    FIELD(ButtonSprite);
    HANDLER(musicChange);
    HANDLER(soundChange);
    HANDLER(BMusic);
    HANDLER(BSound);
    HANDLER(BPraise);
    HANDLER(setMusicVolume);
    HANDLER(setSoundVolume);
    HANDLER(QuitApp);
}
