// The client as a player meets it: through the real launch, home scene and levels.

#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "engine/base/Crypto.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/Settings.h"
#include "net/protocal/Protocal.h"
#include "net/update/InstalledContent.h"
#include "platform/DataBaseLoad.h"
#include "server/ServerFixture.h"

using testing::StartsWith;

namespace {

/// Further on than the local record, but without more stars, so that the player is asked.
const std::string otherDevicesRecord = "5,30,0,25,2027-01-04 08:00:00,4,1_2_3,148,,1";

class WholeGame : public ServerFixture {
protected:
    // Publishing the packaged list unchanged gives the launch nothing to update unless a test
    // publishes something else. The members are initialised before this body runs, so `packaged`
    // is ready.
    WholeGame() {
        Settings::deviceId = "device";
        files::write(published / "VersionXml.xml", packaged.text);
    }

    /// Gives the account's token.
    std::string saveFromAnotherDevice() {
        // The game runs with the deviceId "device" and lands in the account of this login; the two
        // must match for the records to meet.
        const std::string token = login("a1471device");
        post("save", {{"Token", token}, {"datatype", 0}, {"Info", otherDevicesRecord}});
        return token;
    }
    std::string serverRecord() { return rows("SELECT * FROM profiles").at(0).text("userdata"); }
    std::string archived() { return rows("SELECT * FROM discarded_profiles").at(0).text("userdata"); }

    /// A patch in which the first booster pack costs 123 coins. The unchanged bundles are not on the server.
    std::string publishPatch() {
        const Bundle shipped = Bundle::open(ContentBundle::find("configuration")->packagedFile());
        Bundle::Texts tables;
        for (const std::string& name : shipped.names()) tables[name] = shipped.text(name);
        // Splitting at tabs alone runs across line ends, so index 3 counts from the start of the
        // whole table. Joining with tabs puts everything else back as it was.
        List<std::string> cells = split(tables.at("DaoJuGouMai"), '\t');
        cells[3] = "123";
        tables["DaoJuGouMai"] = join(cells, "\t");
        const std::string bundle = Bundle::encode(tables);
        files::write(published / "configuration", bundle);

        Version next = packaged.version;
        ++next.patch;
        // Only this digest changes, so the client can go on using its own copies of the other
        // bundles.
        const std::string text = replace(packaged.text, packaged.digestOf("configuration"), crypto::md5Hex(bundle));
        files::write(published / "VersionXml.xml", replace(text, packaged.version.text(), next.text()));
        return next.text();
    }

    // Winning level 4 unlocks level 5, and the script waits for that value. The extra second
    // leaves time for the upload that some tests then read from the server.
    void winsALevel() { game.run("level 4\nbot win\nuntil pref UNLOCKLEVELDATA = 5\nwait 1"); }

    const VersionFile packaged = installedContent::versionFile();
    Driver game{{.server = server->url()}};
};

TEST_F(WholeGame, AFreshPlayersWinReachesTheServer) {
    game.run("home");
    const int coins = DataLoader::player.soap;
    winsALevel();
    EXPECT_GT(DataLoader::player.soap, coins);
    EXPECT_THAT(serverRecord(), StartsWith(fmt::format("{},5,", DataLoader::player.soap)));
}

TEST_F(WholeGame, AClientSilencedByALoginWithoutACodeStillOffersTheStartButton) {
    // The flag is static and would outlast this test; the destructor puts it back even if the
    // script below throws.
    struct Silenced {
        Silenced() { Protocal::QDSX = true; }
        ~Silenced() { Protocal::QDSX = false; }
    } silenced;
    game.run("until StartButton\nexpect not systemnotice");
}

// A save that no level has been won in holds nothing of the player's: the server's copy takes its place unasked.
TEST_F(WholeGame, ANewDeviceTakesTheServerCopyInsteadOfTheOpeningComic) {
    saveFromAnotherDevice();
    game.run("home\nwait 5\nexpect not tsfg\nexpect not TalkingUI\nexpect pref UNLOCKLEVELDATA = 30");
    EXPECT_THAT(serverRecord(), StartsWith("5,30,0,"));
    // The record that gave way is archived, not lost: its second field, the unlocked level, is
    // still 1.
    EXPECT_EQ(split(archived(), ',')[1], "1");
}

TEST_F(WholeGame, ADeviceThatHasWonALevelIsAskedAndCanKeepItsOwnRecord) {
    // The script puts this device at level 2, so the player is shown both records, 2 and 30.
    // Choosing the local one sends it to the server, and the other is archived in full.
    saveFromAnotherDevice();
    game.run("save 2 0\nhome\nuntil tsfg\nwait 1\nexpect dataBD//levelnum = 2\nexpect dataFWQ//levelnum = 30");
    game.run("tap dataBD\nwait 2\nexpect not tsfg");
    EXPECT_EQ(split(serverRecord(), ',')[1], "2");
    EXPECT_EQ(archived(), otherDevicesRecord);
}

TEST_F(WholeGame, AReturningDeviceUploadsNothingBeforeItHasSeenTheServerCopy) {
    game.run("save 8 3");
    // With the account's token already in hand the client could save at once, so only the order of
    // its own steps keeps the older record from replacing the server's.
    Protocal::setToken(saveFromAnotherDevice());
    // The energy regained while away is saved as soon as the home scene starts.
    Player player = PlayerUtils::Load();
    player.energy = 1;
    player.energy_recovery = "2027-01-01 09:00:00";
    PlayerUtils::playerSave(player);

    game.run("home\nwait 2");
    EXPECT_EQ(serverRecord(), otherDevicesRecord);
    EXPECT_TRUE(game.isShown("tsfg"));
}

TEST_F(WholeGame, APatchedTableIsPlayed) {
    const std::string version = publishPatch();
    game.run("home");
    winsALevel();
    EXPECT_EQ(prefs::getString("Version"), version);
    EXPECT_EQ(DataLoader::MyDaoJuGouMaiData[0].cost1, 123);
}

TEST_F(WholeGame, ACorruptedPatchLeavesTheOldContentInPlay) {
    publishPatch();
    // One more byte, added after the digest was listed, makes the downloaded file fail the
    // comparison. The level won afterwards shows that the game still plays on the old tables.
    files::write(published / "configuration", files::read(published / "configuration") + "?");
    game.run("home");
    winsALevel();
    EXPECT_EQ(prefs::getString("Version"), packaged.version.text());
    EXPECT_NE(DataLoader::MyDaoJuGouMaiData[0].cost1, 123);
}

TEST_F(WholeGame, ADeclinedPackageIsOfferedAgainAtHome) {
    // A version this far ahead calls for a new package. The offer keeps the start button away
    // until it is closed; declining still lets the player log in, and a button in the home scene
    // brings the same panel back.
    files::write(published / "VersionXml.xml", R"(<Ver version="99.0.0"/>)");
    files::write(published / "orchard-house.apk", "package");
    game.run("save 8 3\nuntil gengXin\nwait 10\nexpect not StartButton\ntap gengXin//Close\nhome\nwait 2");
    EXPECT_TRUE(DataBaseLoad::Islogin);
    game.run("tap Updata\nwait 1\ntap gengXin//Button\nuntil Zhengbaotishi = 提示安装");
    EXPECT_THAT(game.run("host calls installNormal"), testing::HasSubstr("orchard-house.apk"));
}

using SessionToken = ServerFixture;

TEST_F(SessionToken, IsNeverWrittenInClear) {
    // This fixture is the plain server without WholeGame's preparation, so the version list is
    // published here.
    files::write(published / "VersionXml.xml", installedContent::versionFile().text);
    const std::filesystem::path folder = dataFolder::path() / "player";
    Driver game({.dataDir = folder, .server = server->url()});
    game.run("home\nwait 2");
    const std::string token = Protocal::token();
    ASSERT_FALSE(token.empty());
    // The folder belongs to this run alone. Each regular file in it, at any depth, is searched as
    // raw bytes, whatever its format.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(files::read(entry.path()).find(token), std::string::npos) << entry.path();
    }
}

}  // namespace
