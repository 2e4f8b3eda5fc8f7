/*
 * Bakes effects and tunes from text sources and plays the resulting clips. The Sounds fixture
 * writes one good file of each kind, and its tests bake them and look at clip lengths, peak level
 * and faults. AudioSources bakes in its constructor and attaches the waltz to a source, then time
 * advances only as the tests step frames. What was played is read from the audio record, and the
 * last test opens a real mixer on a dummy driver.
 */
#include "content/sound/SoundBaker.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneFile.h"
#include "engine/time/Frame.h"
#include "support/ScopedVariable.h"
#include "tools/content/ContentFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace baking {
namespace {

class Sounds : public ContentFolder {
protected:
    Sounds() {
        // The voice's $1 is the note and $2 the length, so "beep A4 0.25" becomes "synth 0.25 sine
        // A4". Both names in the heading share one recipe and one baked file.
        write("sound/a.sounds",
              "voice beep = synth $2 sine $1\n"
              "Fx/Two notes, Fx/again peak=-12:\n"
              "  beep A4 0.25\n"
              "  @0.25 beep E5 0.25 vol 0.5 pad 0 2\n");
        write("sound/a.abc", "X:1\n%%clip Music/waltz loop\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n|:CEG|c z2:|\n");
    }
};

TEST_F(Sounds, EffectsAreMixedNormalisedAndTrimmedAndALoopEndsOnItsBarLine) {
    bakeSounds(workshop, report);
    ASSERT_THAT(faults(), IsEmpty());
    const AudioClip effect = AudioClip::load("fx/two NOTES");
    // Two beeps of 0.25 s, the second starting at 0.25, make 0.5 s. The 2 s of padding must be
    // trimmed away.
    EXPECT_NEAR(effect.length(), 0.5, 0.01);
    EXPECT_EQ(AudioClip::load("Fx/again").file(), effect.file());
    EXPECT_THAT(runProgram({"sox", effect.file(), "-n", "stats"}), testing::ContainsRegex("Pk lev dB +-12.0"));
    // At 120 quarter notes a minute a beat lasts 0.5 s. Two bars of three beats, played twice,
    // give 12 beats or 6 s, so the closing two-beat rest has to be kept.
    EXPECT_NEAR(AudioClip::load("Music/waltz").length(), 6, 0.001);
}

TEST_F(Sounds, FaultsNameTheirLine) {
    // One fault for each line, in order. The third clashes with Fx/again in a.sounds, because clip
    // names ignore case.
    write("sound/b.sounds",
          "bad: synth 0.1 sine 440 nonsense\n"
          "silent: synth 0.1 sine 440 vol 0\n"
          "fx/AGAIN: synth 0.1 sine 440\n"
          "endless: synth sine 440\n"
          "no heading\n");
    write("sound/b.abc", "% Tunes\n\nX:1\nK:C\nC|\n\nX:2\n%%clip broken\nM:4/4\nK:C\nC8|\nC ? D|\n");
    bakeSounds(workshop, report);
    EXPECT_THAT(faults(), UnorderedElementsAre(StartsWith("sound/b.sounds:1:"), StartsWith("sound/b.sounds:2:"),
                                               StartsWith("sound/b.sounds:3:"), StartsWith("sound/b.sounds:4:"),
                                               StartsWith("sound/b.sounds:5:"), StartsWith("sound/b.abc:3:"),
                                               AllOf(StartsWith("sound/b.abc:7:"), HasSubstr("12-"))));
    // Faults in one file do not stop the good tune in another from being baked.
    EXPECT_TRUE(AudioClip::find("Music/waltz"));
}

class AudioSources : public Sounds {
protected:
    AudioSources() {
        bakeSounds(workshop, report);
        const auto model =
            scenefile::fromText("Player", R"(<template><AudioSource clip="Music/waltz" loop="true"/></template>)");
        source = instantiate(model)->get<AudioSource>();
    }

    static void pass(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) frame::step();
    }

    Ref<AudioSource> source;
};

TEST_F(AudioSources, OneShotsEndByThemselvesALoopOnlyWhenStoppedAndAllAreRecorded) {
    // Stopped game time must not hold up sound: the one-shot below still ends.
    frame::setTimeScale(0);
    source->volume = 0.5f;
    // A null clip is ignored and leaves no entry in the record checked at the end.
    source->playOneShot(nullptr);
    source->playOneShot(AudioClip::load("Fx/again"), 0.5f);
    pass(0.4);
    EXPECT_TRUE(source->isPlaying());
    pass(0.2);
    EXPECT_FALSE(source->isPlaying());

    source->mute = true;
    source->play();
    // Longer than the 6 s waltz, so it can still be playing only by looping.
    pass(7);
    EXPECT_TRUE(source->isPlaying());
    source->object().setActive(false);
    source->play();
    EXPECT_FALSE(source->isPlaying());

    using testing::_;
    using testing::FieldsAre;
    // The effect's volume is 0.5 of the source times 0.5 of the shot, 0.25. The muted loop is
    // recorded at 0, and the play on an inactive object not at all.
    EXPECT_THAT(audio::played(),
                ElementsAre(FieldsAre("Fx/again", 0.25f, false, _), FieldsAre("Music/waltz", 0, true, _)));
}

TEST_F(AudioSources, TheMixerTakesBothKindsOfClipAndAMissingDeviceIsNoError) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
    EXPECT_FALSE(audio::open());
    driver.set("dummy");
    ASSERT_TRUE(audio::open());
    source->play();
    for (int i = 0; i < 50; ++i) {
        source->playOneShot(AudioClip::load("Fx/again"));
        frame::step();
    }
    audio::close();
    // The source goes after the mixer has closed, and the frames that follow must cope with both
    // being gone.
    destroy(source->object());
    pass(0.1);
}

}  // namespace
}  // namespace baking
