/*
 * Bakes each recipe into a clip and lists the clips in an index. The clips are made in parallel,
 * and a cache keyed by the recipe's content stands in front of the work. On a miss, bake() has sox
 * build the layers or has abc2midi and fluidsynth play the tune, then sets the loudness, trims
 * what does not loop and encodes the result. Between programs the sound travels as raw float files
 * in a scratch folder, with Wave as its form in memory. Only after all the jobs are done does one
 * thread check the paths and write the index.
 */
#include "content/sound/SoundBaker.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "content/sound/MidiLength.h"
#include "content/sound/Recipes.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"

namespace fs = std::filesystem;

namespace baking {
namespace {

using Words = std::vector<std::string>;

/// Raise it when the same recipe should give another sound.
constexpr int synthesiserVersion = 1;
// Neither this nor the sound font is part of the cache key, so after a change to either,
// synthesiserVersion has to be raised for the clips to get new keys.
constexpr int sampleRate = 44100;
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Interleaved samples from -1 to 1.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    // Rounds before multiplying, so the count always covers whole frames: 0.001 s is 44 frames, or
    // 88 samples in stereo.
    std::size_t samplesIn(double seconds) const { return std::lround(seconds * sampleRate) * channels; }
    double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
    // A raw file has no header, so sox has to be told its format in front of the name, whether it
    // reads or writes it.
    Words rawFile(const fs::path& file) const {
        return {"-t", "f32", "-r", std::to_string(sampleRate), "-c", std::to_string(channels), file};
    }

    // The bytes do not tell the number of channels; it must be set to match the file.
    void load(const fs::path& file) {
        const std::string bytes = files::read(file);
        samples.resize(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    }
    void save(const fs::path& file) const {
        files::write(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    }

    void normalise(double decibels) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        if (peak < 1e-5f) fail("the sound is silent");
        // For -6 dB the target is 10^(-0.3), about 0.5; a peak of 0.25 is then raised by a gain of
        // about 2. The check above keeps this from dividing by zero.
        const float gain = std::pow(10.0, decibels / 20) / peak;
        for (float& sample : samples) sample *= gain;
    }

    /// Cuts the silence off the end, and eases both ends so that neither clicks.
    void trim() {
        // About -66 dB. It is a fixed level, so the wave should have its final loudness before it
        // is trimmed.
        constexpr float silence = 0.0005f;
        while (!samples.empty() && std::abs(samples.back()) < silence) samples.pop_back();
        // The loop above drops single samples and may stop inside a frame; this fills the frame up
        // again, so that the channels stay in step.
        samples.resize((samples.size() + channels - 1) / channels * channels);
        const std::size_t attack = std::min(samplesIn(0.001), samples.size());
        const std::size_t release = std::min(samplesIn(0.008), samples.size());
        for (std::size_t i = 0; i < attack; ++i) samples[i] *= static_cast<float>(i) / attack;
        for (std::size_t i = 0; i < release; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / release;
    }

    /// What rings on past the loop's end is heard over its start, as it would be if the band played on.
    void wrapAround(double loopSeconds) {
        // A stereo loop of 2 s has 176400 samples, so sample 176400 is added to sample 0. The
        // length is in whole frames, which keeps left on left, and a tail longer than the loop
        // goes round again. A wave that is too short is filled up with silence.
        const std::size_t length = samplesIn(loopSeconds);
        if (length == 0) fail("the loop has no length");
        for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
    }
};

/// -R makes noise and dither the same on every run.
void sox(const Words& arguments) {
    runProgram(Words{"sox", "-R", "-V1"} + arguments);
}

// Renders the layers one by one through the same raw file and adds them up, the mix growing to the
// longest layer. The sum may pass 1 here, as floats do not clip; bake() sets the level later.
Wave synthesise(const SoundRecipe& recipe, const fs::path& scratch) {
    const fs::path raw = scratch / "layer.raw";
    Wave mix;
    for (const Words& effects : recipe.layers) {
        // There is always a second word, since the recipe reader ends a layer with "pad" and a
        // start. A synth without a length has "pad" here, which fails the test.
        if (effects[1].find_first_not_of("0123456789.") != effects[1].npos || numberFrom(effects[1]) <= 0)
            fail("synth needs a length in seconds");
        Wave layer;
        sox(Words{"-r", std::to_string(sampleRate), "-n"} + layer.rawFile(raw) + effects);
        layer.load(raw);
        mix.samples.resize(std::max(mix.samples.size(), layer.samples.size()));
        for (std::size_t i = 0; i < layer.samples.size(); ++i) mix.samples[i] += layer.samples[i];
    }
    if (!recipe.finish.empty()) {
        // Leaves headroom for what the effects add, and time for an echo to die away.
        mix.normalise(-12);
        // A loop gets no extra time, because that would put a gap before its repeat.
        if (!recipe.loops) mix.samples.resize(mix.samples.size() + mix.samplesIn(1.5));
        mix.save(scratch / "mix.raw");
        // The mix has a file of its own, because sox cannot write to the file it is still reading.
        sox(mix.rawFile(scratch / "mix.raw") + mix.rawFile(raw) + recipe.finish);
        mix.load(raw);
    }
    return mix;
}

// Plays a tune by way of ABC, MIDI and raw stereo samples. The MIDI file serves twice: fluidsynth
// plays it, and a loop takes its length from it.
Wave perform(const SoundRecipe& recipe, const fs::path& scratch) {
    const fs::path score = scratch / "tune.abc", midi = scratch / "tune.mid", raw = scratch / "tune.raw";
    // Blank lines in front make abc2midi's line numbers those of the source file.
    files::write(score, std::string(recipe.origin.line - 1, '\n') + recipe.tune);
    // The errors are looked for in the program's output, and the first one, up to the end of its
    // line, becomes the fault.
    const std::string remarks = runProgram({"abc2midi", score, "-o", midi});
    if (const std::size_t at = remarks.find("Error"); at != remarks.npos)
        fail("{}", remarks.substr(at, remarks.find('\n', at) - at));

    runProgram({"fluidsynth", "-niq", "-g", "0.5", "-r", std::to_string(sampleRate), "-T", "raw", "-O", "float", "-F",
                raw, soundFont, midi});
    Wave wave{.channels = 2};
    wave.load(raw);
    if (recipe.loops) wave.wrapAround(midiLengthInWholeBars(files::read(midi)));
    return wave;
}

void bake(const SoundRecipe& recipe, const fs::path& file) {
    const ScratchFolder scratch(file.parent_path());
    Wave wave = recipe.tune.empty() ? synthesise(recipe, scratch.path) : perform(recipe, scratch.path);
    // Comes after any wrapping round, since a tail added to the start can raise the peak.
    wave.normalise(recipe.peak);
    // A loop keeps its exact length and its full level at both ends; trimming or easing would be
    // heard at each repeat.
    if (!recipe.loops) wave.trim();
    wave.save(scratch.path / "done.raw");
    const Words encoding = file.extension() == ".ogg" ? Words{"-C", "4"} : Words{"-b", "16", "-D"};
    sox(wave.rawFile(scratch.path / "done.raw") + encoding + Words{file});
}

struct Clip {
    fs::path file;
    double seconds = 0;
};

// The key leaves out the paths and the origin, so a sound can be renamed or moved without being
// baked again, and equal recipes share a clip.
Clip cachedClip(const SoundRecipe& recipe, const Workshop& workshop) {
    const std::string key = cacheKey(fmt::format("{} {} {} {} {} {}", synthesiserVersion, recipe.layers, recipe.finish,
                                                 recipe.tune, recipe.peak, recipe.loops));
    const fs::path clip = workshop.cached("sounds", key + (recipe.tune.empty() ? ".wav" : ".ogg"),
                                          [&](const fs::path& file) { bake(recipe, file); });
    // The length is measured on the encoded file and cached beside it, so that later runs need not
    // start sox to ask.
    const fs::path length = workshop.cached("sounds", key + ".seconds", [&](const fs::path& file) {
        files::write(file, runProgram({"sox", "--info", "-V1", "-D", clip}));
    });
    return {clip, numberFrom(wordsOf(files::read(length)).at(0))};
}

}  // namespace

void bakeSounds(const Workshop& workshop, ContentReport& report) {
    const auto recipes = readSoundRecipes(workshop.source / "sound", report);
    // Sized beforehand, so that each job writes to a slot of its own and needs no lock.
    std::vector<Clip> clips(recipes.size());
    const auto failures =
        inParallel(recipes.size(), [&](std::size_t i) { clips[i] = cachedClip(recipes[i], workshop); });

    std::string index;
    std::set<fs::path> clipFiles;
    std::set<std::string> taken;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const SoundRecipe& recipe = recipes[i];
        report.attempt(recipe.origin.file, recipe.origin.line, [&] {
            if (!failures[i].empty()) throw Error(failures[i]);
            clipFiles.insert(clips[i].file);
            for (const std::string& path : recipe.paths) {
                // Paths that differ only in case count as the same. The recipe that comes first in
                // the list keeps the path.
                if (!taken.insert(content::foldCase(path)).second) fail("there is already a sound \"{}\"", path);
                // A line might read "door/open", a tab, then "sounds/KEY.wav 0.42 0"; the last
                // figure is 1 for a tune.
                index += fmt::format("{}\tsounds/{} {} {:d}\n", path, clips[i].file.filename().string(),
                                     clips[i].seconds, !recipe.tune.empty());
            }
        });
    }
    workshop.publish("sounds", clipFiles);
    files::write(workshop.baked / content::soundIndex, index);
}

}  // namespace baking
