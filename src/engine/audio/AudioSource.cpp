/*
 * Keeps a list of voices, one for each sound started and not yet over or stopped, and passes their
 * changes on to the mixer. `play` and `playOneShot` add voices through `startVoice`, `stopVoices`
 * removes them, and a frame hook drops those past their end time and sends the others their
 * volume. The end is reckoned from the clip's length, never asked of the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(AudioSource) {
    FIELD(clip);
    FIELD(loop);
    FIELD(playOnEnable);
    FIELD(volume);
    FIELD(mute);
    HANDLER(play);
    HANDLER(stop);
}

namespace {

struct Voice {
    /// A source stops its voices when it is disabled, which is before it is destroyed.
    const AudioSource* source = nullptr;
    bool oneShot = false;
    float volumeScale = 1;
    double endTime = 0;
    mixer::Handle sound = 0;

    // The product is held to 1: a volume of 0.8 with a scale of 1.5 gives 1, not 1.2.
    float volume() const { return source->mute ? 0 : clamp01(source->volume * volumeScale); }
};

std::vector<Voice> voices;
List<audio::Played> history;

void record(AudioClip clip, float volume, bool loops) {
    constexpr int kept = 1000;
    // At 2000 entries the oldest 1000 go at once and the new one makes 1001, so the removal runs
    // once in a thousand plays.
    if (history.size() >= 2 * kept)
        history.removeIf([surplus = kept](const audio::Played&) mutable { return surplus-- > 0; });
    history.add({clip.path(), volume, loops, frame::count()});
}

void startVoice(Voice voice, AudioClip clip, bool loops) {
    if (!clip || !voice.source->running()) return;
    voice.endTime = loops ? INFINITY : frame::realTime() + clip.length();
    voice.sound = clip.isMusic() && !voice.oneShot ? mixer::stream(clip, voice.volume(), loops)
                                                   : mixer::play(clip, voice.volume(), loops);
    // Kept even if the mixer gave 0, since `isPlaying` looks at this list and not at the device.
    voices.push_back(voice);
    record(clip, voice.volume(), loops);
}

void stopVoices(const AudioSource* source, bool oneShotsToo) {
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = voice.source == source && (oneShotsToo || !voice.oneShot);
        if (stops) mixer::stop(voice.sound);
        return stops;
    });
}

void followSources() {
    std::erase_if(voices, [](const Voice& voice) { return voice.endTime <= frame::realTime(); });
    for (const Voice& voice : voices) mixer::setVolume(voice.sound, voice.volume());
}

// The value itself is not used; initializing it is what registers the hook.
[[maybe_unused]] const bool hooked = frame::addHook(frame::Phase::Layout, followSources);

// A voice names its source, which a reset has destroyed, so its sound stops with it.
const statics::Reset forgetVoices(statics::Order::Engine, [] {
    for (const Voice& voice : voices) mixer::stop(voice.sound);
    voices.clear();
    history.clear();
});

}  // namespace

void AudioSource::play() {
    stopVoices(this, false);
    startVoice({this}, clip, loop);
}

void AudioSource::playOneShot(AudioClip sound, float volumeScale) {
    startVoice({this, true, volumeScale}, sound, false);
}

void AudioSource::stop() {
    stopVoices(this, true);
}

bool AudioSource::isPlaying() const {
    // A voice past its end still counts until `followSources` next runs.
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.source == this; });
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

const List<audio::Played>& audio::played() {
    return history;
}

void audio::forgetPlayed() {
    history.clear();
}
