/*
 * Triggers sound effects, music and the settings panel in small scenes, then checks the log of
 * played clips, the state of the audio sources and the stored preferences. Time moves just when a
 * test steps frames, itself or through the stage helpers, so cooldowns and panel animations need a
 * run() before their result can be read. The players are shared and outlast a scene, which is why
 * tests fetch them anew through sounds(), music() and praise().
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "core/DataLoader.h"
#include "core/settings/Heads.h"
#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ComponentType.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/PraiseController.h"

namespace {

using namespace stage;

// Counts log entries above zero volume, so a clip that was started silently does not count as
// heard.
int timesHeard(std::string_view clip) {
    const auto& played = audio::played();
    return std::count_if(played.begin(), played.end(),
                         [&](const auto& one) { return one.clip == clip && one.volume > 0; });
}

TEST(Sound, EveryEffectHasItsClip) {
    // These handlers are skipped because the check below demands exactly one logged clip from each
    // handler it calls.
    const List<std::string_view> mute = {"Stop", "SoundON", "SoundOFF", "PlayMissionAudio"};
    for (const HandlerInfo& effect : ComponentType::find("SoundController")->handlers) {
        if (mute.contains(effect.name)) continue;
        // Stopping and stepping come before the log is emptied, so neither the previous effect nor
        // its cooldown can distort the count of the next one.
        sounds().Stop();
        frame::step();
        audio::forgetPlayed();
        effect.call(sounds(), "chainend", sounds().object());
        EXPECT_EQ(audio::played().size(), 1) << effect.name;
    }
}

TEST(Sound, ABurstSoundsOnceAFrameEvenWhilePaused) {
    // With the time scale at 0 a cooldown in game time would not run out, so the second round is
    // heard only if the limit goes by frames.
    frame::setTimeScale(0);
    for (int round = 1; round <= 2; ++round) {
        for (int piece = 0; piece < 9; ++piece) {
            sounds().Icebreak();
            sounds().Boom();
        }
        // Nine calls in one frame add one entry for each clip: the count is 1 in the first round
        // and 2 in the second. It is read before the step, so the sound must start in the frame of
        // the call.
        EXPECT_EQ(timesHeard("Sound/Secene/icebreak"), round);
        EXPECT_EQ(timesHeard("Sound/Power/boom"), round);
        frame::step();
    }
}

TEST(Sound, ALoopRunsUntilAFinishGetsPastTheSharedCooldown) {
    // All four calls fall into one frame. The second MagicMiddle adds no play, and the first
    // MagicFinish is swallowed by the cooldown, so the loop still runs five seconds later. The
    // next MagicFinish comes after that wait and ends it.
    sounds().MagicStart();
    sounds().MagicMiddle();
    sounds().MagicMiddle();
    sounds().MagicFinish();
    run(5);
    EXPECT_EQ(timesHeard("Sound/Power/magicmiddle"), 1);
    EXPECT_TRUE(sounds().audiosource->isPlaying());
    sounds().MagicFinish();
    run(5);
    EXPECT_EQ(timesHeard("Sound/Power/magicfinish"), 1);
    EXPECT_FALSE(sounds().audiosource->isPlaying());
}

TEST(Sound, ALoopEndsWithItsScene) {
    show("");
    sounds().SixMiddle();
    EXPECT_TRUE(sounds().audiosource->isPlaying());
    // Loading another scene, even an empty one, is what ends the loop here; no finish is called.
    show("");
    EXPECT_FALSE(sounds().audiosource->isPlaying());
}

TEST(Sound, TheFirstPlayersOutliveScenesAndTheirCopies) {
    show(R"(<include template="core/Audio"/>)", "MapScene");
    const Ref<MusicController> first = MusicController::Music;
    music().BG_menu();
    // This call does not displace the music that is playing: the clip is still Music/MapMusic
    // after the scene change below.
    music().BG_play_two();
    show(R"(<include template="core/Audio"/>)", "PlayScene");
    EXPECT_EQ(first, MusicController::Music);
    // Counts the sources under the scene root. The second scene includes core/Audio again, so
    // copies that stayed would raise the number above three.
    EXPECT_EQ(scenes::root().allInChildren<AudioSource>().size(), 3);
    EXPECT_EQ(music().audiosource->clip.path(), "Music/MapMusic");
    EXPECT_TRUE(music().audiosource->isPlaying());
    // After InstantiateMusic the same BG_play_two gets through. The total of one play also proves
    // that the earlier call was not heard.
    music().InstantiateMusic();
    music().BG_play_two();
    EXPECT_EQ(timesHeard("Music/PlayMusic_1"), 1);
}

// Gives the scene 0.1 seconds to start before the tap, and the panel one second to open, so
// callers can tap its controls at once.
void openSettings() {
    scenes::load("SettingsSample");
    run(0.1f);
    tap("Bar/Set_up");
    run(1);
}

TEST(Settings, SwitchesStayOffThroughScenesAndARestart) {
    // MUSIC is stored as on and SOUND is left absent. One tap therefore turns the music off, while
    // the sound needs two: absent to 1, then 1 to off.
    prefs::setInt("MUSIC", 1);
    openSettings();
    tap("Settings/Setting/SetMusicSound/Music");
    tap("Settings/Setting/SetMusicSound/Sound");
    EXPECT_EQ(prefs::getInt("SOUND"), 1) << "a button takes an absent key for off";
    tap("Settings/Setting/SetMusicSound/Sound");

    const auto allMute = [] {
        return music().audiosource->mute && sounds().audiosource->mute && praise().audiosource->mute;
    };
    openSettings();
    // Restoring the music must not lift the mute that the player chose.
    music().restore();
    EXPECT_TRUE(allMute());
    EXPECT_EQ(canvas().at<Image>("Settings/Setting/SetMusicSound/Music")->sprite.name(), "musicOff");
    scenes::clear();
    EXPECT_TRUE(allMute());
}

TEST(Settings, ThePanelShowsTheCardAndOpensAgainAfterClosing) {
    DataLoader::player.PlayerName = "小满";
    // 99 lies outside the head pictures, so the panel must fall back to picture 0.
    DataLoader::player.Head = 99;
    openSettings();
    // The reference is kept through the rounds below, which shows that closing hides the panel and
    // that the same object opens again.
    const Ref<Object> panel = canvas().at("Settings/Setting");
    EXPECT_EQ(panel->at<Text>("player/playerid")->text, "请连接网络生成角色ID");
    EXPECT_EQ(panel->at<Text>("player/playername/playername")->text, "小满");
    EXPECT_EQ(panel->at<Image>("player/Image (1)/Image")->sprite, headPicture(0));
    for (int head = 0; head < headPictureCount; ++head) EXPECT_TRUE(headPicture(head));

    // The tap lands near the middle of the slider, hence a volume of about one half.
    tap("Settings/Setting/SetMusicSound/MusicVolume");
    EXPECT_NEAR(music().audiosource->volume, 0.5, 0.02);
    for (int round = 0; round < 2; ++round) {
        tap("Settings/Back/Close");
        run(0.7f);
        EXPECT_FALSE(panel->active() || canvas().at("Pause_UI")->active());
        tap("Bar/Set_up");
        run(1);
        EXPECT_TRUE(panel->active());
        EXPECT_NEAR(panel->localScale().x, 1, 0.001);
    }
}

}  // namespace
