#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/SharedLibrary.h"
#include "engine/time/Frame.h"

namespace {

struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    LIBRARY_FUNCTION(Mix_AllocateChannels);
    LIBRARY_FUNCTION(Mix_CloseAudio);
    LIBRARY_FUNCTION(Mix_FreeChunk);
    LIBRARY_FUNCTION(Mix_FreeMusic);
    LIBRARY_FUNCTION(Mix_GetChunk);
    LIBRARY_FUNCTION(Mix_GroupAvailable);
    LIBRARY_FUNCTION(Mix_HaltChannel);
    LIBRARY_FUNCTION(Mix_LoadMUS);
    LIBRARY_FUNCTION(Mix_LoadWAV);
    LIBRARY_FUNCTION(Mix_OpenAudioDevice);
    LIBRARY_FUNCTION(Mix_PlayChannel);
    LIBRARY_FUNCTION(Mix_PlayMusic);
    LIBRARY_FUNCTION(Mix_Playing);
    LIBRARY_FUNCTION(Mix_SetPostMix);
    LIBRARY_FUNCTION(Mix_Volume);
    LIBRARY_FUNCTION(Mix_VolumeMusic);
};

const MixerLibrary& mix() {
    static const MixerLibrary opened;
    return opened;
}

const bool listed = SharedLibrary::list([] { mix(); });

constexpr int channelCount = 32;
/// Decoded sounds beyond this make way for new ones, the longest unheard first. A sound is read again in well under a
/// millisecond, and most of a scene's sounds are a few that sound over and over.
constexpr std::size_t samplesKept = 3 << 20;
/// Sounds are mixed this many times too quietly, so that their sum has room; `limit` brings the level back.
constexpr float headroom = 3;

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { mix().Mix_FreeChunk(chunk); }
};
struct FreeMusic {
    void operator()(Mix_Music* music) const { mix().Mix_FreeMusic(music); }
};

struct Sample {
    std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
    long startedInFrame = -1;
    /// Of the plays so far, which gives their order.
    mixer::Handle lastPlay = 0;
};

struct Device {
    std::map<std::string, Sample> samples;
    std::array<mixer::Handle, channelCount> channels{};
    std::unique_ptr<Mix_Music, FreeMusic> music;
    mixer::Handle streaming = 0, lastHandle = 0;
};

/// Not a static object: SDL may be gone by the time those are destroyed.
Device* device = nullptr;

int level(float volume) {
    return static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME / headroom));
}

/// Rounds off the peaks of a busy moment, which would otherwise crackle.
void limit(void*, Uint8* bytes, int size) {
    constexpr float fullScale = 32767, knee = 0.7f;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(bytes), size / sizeof(Sint16))) {
        float loudness = std::abs(sample) * headroom / fullScale;
        if (loudness > knee) loudness = knee + (1 - knee) * std::tanh((loudness - knee) / (1 - knee));
        sample = static_cast<Sint16>(std::copysign(loudness * fullScale, sample));
    }
}

bool isSounding(const Sample& sample) {
    for (int channel = 0; channel < channelCount; ++channel)
        if (mix().Mix_Playing(channel) && mix().Mix_GetChunk(channel) == sample.chunk.get()) return true;
    return false;
}

std::optional<int> channelOf(mixer::Handle sound) {
    for (int channel = 0; channel < channelCount; ++channel)
        if (device->channels[channel] == sound) return channel;
    return std::nullopt;
}

std::size_t bytesOf(const Sample& sample) {
    return sample.chunk ? sample.chunk->alen : 0;
}

/// Frees the samples that were heard longest ago, beyond what is kept, unless they are sounding or just loaded.
void makeRoom(const Sample& loaded) {
    std::size_t total = 0;
    std::multimap<mixer::Handle, std::map<std::string, Sample>::iterator> byLastPlay;
    for (auto entry = device->samples.begin(); entry != device->samples.end(); ++entry) {
        total += bytesOf(entry->second);
        byLastPlay.emplace(entry->second.lastPlay, entry);
    }
    for (const auto& [lastPlay, entry] : byLastPlay) {
        if (total <= samplesKept) break;
        if (&entry->second == &loaded || isSounding(entry->second)) continue;
        total -= bytesOf(entry->second);
        device->samples.erase(entry);
    }
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of complaints; SDL's error says the same in a line.
void quietenAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

}  // namespace

bool audio::open() {
    if (device) return true;
    quietenAlsa();
    constexpr int sampleRate = 44100, bufferFrames = 1024;
    if (mix().Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
        logs::info("playing without sound: {}", Mix_GetError());
        return false;
    }
    mix().Mix_AllocateChannels(channelCount);
    mix().Mix_SetPostMix(limit, nullptr);
    device = new Device;
    return true;
}

void audio::close() {
    if (!device) return;
    delete std::exchange(device, nullptr);
    mix().Mix_CloseAudio();
}

namespace mixer {

Handle play(AudioClip clip, float volume, bool loops) {
    if (!device) return 0;
    const auto [entry, isNew] = device->samples.try_emplace(clip.file());
    Sample& sample = entry->second;
    if (isNew) {
        sample.chunk.reset(mix().Mix_LoadWAV(clip.file().c_str()));
        if (!sample.chunk) logs::error("cannot load the sound \"{}\": {}", clip.path(), Mix_GetError());
        makeRoom(sample);
    }
    // Copies that start together would only be heard as one that is too loud.
    const bool doubled = !loops && sample.startedInFrame == frame::count() && isSounding(sample);
    const int channel = mix().Mix_GroupAvailable(-1);
    if (!sample.chunk || doubled || channel < 0) return 0;
    sample.startedInFrame = frame::count();
    sample.lastPlay = device->lastHandle + 1;
    mix().Mix_Volume(channel, level(volume));
    mix().Mix_PlayChannel(channel, sample.chunk.get(), loops ? -1 : 0);
    return device->channels[channel] = ++device->lastHandle;
}

Handle stream(AudioClip clip, float volume, bool loops) {
    if (!device) return 0;
    device->music.reset(mix().Mix_LoadMUS(clip.file().c_str()));
    mix().Mix_VolumeMusic(level(volume));
    if (!device->music || mix().Mix_PlayMusic(device->music.get(), loops ? -1 : 0) != 0)
        logs::error("cannot play the music \"{}\": {}", clip.path(), Mix_GetError());
    return device->streaming = ++device->lastHandle;
}

void setVolume(Handle sound, float volume) {
    if (!device || sound == 0) return;
    if (sound == device->streaming) mix().Mix_VolumeMusic(level(volume));
    if (const auto channel = channelOf(sound)) mix().Mix_Volume(*channel, level(volume));
}

void stop(Handle sound) {
    if (!device || sound == 0) return;
    if (sound == device->streaming) device->music.reset();
    if (const auto channel = channelOf(sound)) mix().Mix_HaltChannel(*channel);
}

}  // namespace mixer
