/*
 * Starts the whole game through a driver that runs text commands, then checks how saved data,
 * table rows and settings come through the start. Preferences, tables and the settings file must
 * be in place before the home scene is entered, because entering is what makes the game use them.
 * Log collectors and a local server record what the game reports and sends.
 */
#include <gmock/gmock.h>

#include "core/SpritePool.h"
#include "core/player/DataController.h"
#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "engine/assets/Files.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "home/HomeFixture.h"
#include "net/Settings.h"
#include "support/ExpectedErrors.h"
#include "support/OddServer.h"

namespace {

using StartUp = HomeFixture;

TEST(Launch, ADamagedSaveStillReachesTheHomeScene) {
    // Created before the game, so that warnings from its very start are caught too.
    ExpectedErrors logged;
    Driver game;
    // The preferences come before home in the script because the save is read on the way there. Of
    // 1_x_3 the unreadable part is dropped, leaving 1 and 3, while the intact gold value of 321 is
    // kept.
    game.run("pref TASKDONEDATA 1_x_3\npref GOLDDATA 321\npref IFINITEHEARTTIMEDATA soon\nhome");
    EXPECT_EQ(DataLoader::player.CurMission, (List<int>{1, 3}));
    EXPECT_EQ(home().soap->text, "321");
    for (const char* key : {"TASKDONEDATA", "IFINITEHEARTTIMEDATA"})
        EXPECT_THAT(logged.warnings, testing::Contains(testing::HasSubstr(key)));
    // Damage in a save is worth a warning that names the key, not an error.
    EXPECT_THAT(logged.errors, testing::IsEmpty());
}

TEST_F(StartUp, TheAlbumReskinsWhatItFindsAndGoesOnAfterABadRow) {
    enter();
    SpritePool::OnAwake();
    const auto row = [](const char* picture, const char* parent, const char* path, const char* scene = "Map") {
        return TujiInfo{picture, "kit", path, parent, TujiInfo::image, scene};
    };
    // Just the second row takes effect. The first has a known parent but a path that is not found,
    // which is the one case logged as an error. The third belongs to the scene Play, so key must
    // not replace gem, and the last two are passed over silently.
    DataLoader::MyTujiInfo = {row("gem", "Top", "Nowhere"), row("gem", "SetGame", "Setting/Gear"),
                              row("key", "SetGame", "Setting/Gear", "Play"), row("key", "Friend", "Absent"),
                              row("key", "EnergyRefill", "NotARoot")};
    ExpectedErrors logged;
    DataLoader::SetTuji("Map");
    EXPECT_EQ(home().Top->at<Image>("../SetGame/Setting/Gear")->sprite.name(), "gem");
    EXPECT_THAT(logged.errors, testing::ElementsAre(testing::HasSubstr("error:Nowhere")));
}

TEST_F(StartUp, TheDevelopmentServerHearsOfAStartOnlyOnceItIsSet) {
    const OddServer development([](const std::string&) { return OddServer::ok("known"); });
    enter();
    // Half a second gives a request time to arrive, so the empty list means that none was sent.
    game.wait(0.5f);
    EXPECT_THAT(development.requests(), testing::IsEmpty());

    const std::filesystem::path settings = dataFolder::path() / "settings.json";
    // The address of the server is known only at run time, so the settings file is written here
    // and loaded before the second entry.
    files::write(settings, R"({"developmentHost": ")" + development.url() + R"("})");
    Settings::load(settings);
    enter();
    game.wait(0.5f);
    // An assertion, since the lines below index the first request.
    ASSERT_EQ(development.requests().size(), 1u);
    EXPECT_THAT(development.requests()[0], testing::StartsWith("POST /Lurra/GetPlayerInfo.php "));
    // The blank line ends the HTTP headers, so userid=1 must be the entire body.
    EXPECT_THAT(development.requests()[0], testing::EndsWith("\r\n\r\nuserid=1"));
    EXPECT_EQ(DataController::playerdata, "known");
}

TEST_F(StartUp, SettingsHoldThroughALevel) {
    // Both switches are stored as on, because a button takes an absent key for off and the taps
    // below would then turn the sound on.
    prefs::setInt("MUSIC", 1);
    prefs::setInt("SOUND", 1);
    enter();
    game.run("tap Set_up\nwait 1\ntap SetMusicSound/Music\ntap SetMusicSound/Sound\ntap Brightness");
    // The slider rests near 0.5 after the tap in its middle, which gives the shade an alpha of
    // about 0.3.
    EXPECT_NEAR(game.find("Shade")->get<Image>()->color.a, 0.3, 0.05);
    game.run("level 18");
    EXPECT_TRUE(music().audiosource->mute && sounds().audiosource->mute);
    enter();
    game.run("tap Set_up\nwait 1");
    EXPECT_TRUE(music().audiosource->mute && sounds().audiosource->mute);
    EXPECT_NEAR(game.find("Brightness")->get<Slider>()->value, 0.5, 0.05);
}

}  // namespace
