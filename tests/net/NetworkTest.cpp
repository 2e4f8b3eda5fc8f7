/*
 * Starts and stops the client's network layer around an embedded server, then checks what is left
 * on disk and in the log. A Network lives in an inner block where the test needs it gone before
 * server.db is opened or looked at directly. The data folder, Settings and the http switches are
 * shared state, so a test writes its files before it makes the Network that meets them.
 */
#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "net/HttpAPI.h"
#include "net/Network.h"
#include "net/Settings.h"
#include "net/protocal/Protocal.h"
#include "platform/Device.h"
#include "server/Database.h"
#include "server/Names.h"
#include "support/ExpectedErrors.h"
#include "support/Waits.h"

TEST(Network, ARequestOfTheLastFrameStillReachesTheEmbeddedServer) {
    {
        const Network network;
        http::setLockstep(false);
        // Nothing is pumped before the block ends, so the row below shows that destroying Network
        // does not drop a request still under way.
        Protocal::UploadVelloqData("04100", "last words");
    }
    EXPECT_TRUE(server::Database(dataFolder::path() / "server.db").first("SELECT * FROM statistics"));
}

TEST(Network, ADamagedServerDatabaseIsSetAsideAsASaveIsAndABadSettingIsNamed) {
    files::write(dataFolder::path() / "server.db", std::string(4096, 'x'));
    {
        const Network network;
        EXPECT_TRUE(http::isReachable());
    }
    EXPECT_EQ(files::read(dataFolder::path() / "server.db.damaged-1"), std::string(4096, 'x'));
    EXPECT_NE(prefs::takeNotice().find("server.db.damaged-1"), std::string::npos);

    files::write(dataFolder::path() / "settings.json", R"({"offline": "yes"})");
    EXPECT_THROW(Network(), Error);
}

TEST(Network, ASettingsDeviceIdIsOneThatTheServerTakesAsANewNameOrTheGameDoesNotStart) {
    const std::filesystem::path settings = dataFolder::path() / "settings.json";
    const auto given = [&](const std::string& id) {
        files::write(settings, R"({"deviceId": )" + Json::quote(id) + "}");
        Settings::load(settings);
    };
    // The id has to fit together with the ChannelType put before it: 59 characters are taken and a
    // sixtieth is refused below.
    const std::string longest(59, 'd');
    given(longest);
    EXPECT_TRUE(server::isPlainName(Protocal::ChannelType + Settings::deviceId, server::longestUsername));
    EXPECT_EQ(device::uniqueId(), longest);

    Settings::deviceId.clear();
    // In UTF-8 the second id has only 56 characters but 60 bytes, so a limit counted in characters
    // alone would not stop it.
    for (const std::string& id :
         {longest + "d", "设备" + std::string(54, 'd'), std::string("line\nbreak"), std::string("turned\u202e")}) {
        try {
            given(id);
            ADD_FAILURE() << id << " was taken";
        } catch (const Error& refused) {
            EXPECT_THAT(refused.what(), testing::HasSubstr(settings.string() + ": \"deviceId\""));
            EXPECT_THAT(refused.what(), testing::HasSubstr("does not start"));
        }
        // Nothing of it is kept, so no login could carry it.
        EXPECT_EQ(Settings::deviceId, "") << id;
    }
}

TEST(Network, AServerDatabaseThatCannotBeOpenedIsKeptWithAllItHolds) {
    const std::filesystem::path file = dataFolder::path() / "server.db";
    {
        const Network network;
        Protocal::UploadVelloqData("04100", "kept");
    }
    // Its log cannot be made, as on a full disk.
    std::filesystem::create_directory(dataFolder::path() / "server.db-wal");
    Settings::versionHost.clear();
    {
        ExpectedErrors logged;
        const Network network;
        EXPECT_THAT(logged.warnings, testing::Contains(testing::HasSubstr("plays offline")));
    }
    // The directory stands where SQLite puts its write-ahead log, so it must go before the file
    // can be opened for the last check.
    std::filesystem::remove(dataFolder::path() / "server.db-wal");
    // A file set aside here would mean that a failure to open had been taken for damage.
    EXPECT_FALSE(std::filesystem::exists(dataFolder::path() / "server.db.damaged-1"));
    EXPECT_TRUE(server::Database(file).first("SELECT * FROM statistics"));
}

TEST(Network, AFailedRequestIsNamedBesideItsReason) {
    const std::string load = "http://127.0.0.1:1/load";
    const std::string notice = "http://127.0.0.1:1/notice";
    bool failed = false;
    ExpectedErrors logged;
    http::setOffline(true);
    // Only the post has a failure handler, yet both failures must be logged. ElementsAre also
    // fixes their order and allows no further warning.
    HttpAPI::Post(load, {{"Token", "t"}}, [](const Json&) {}, [&] { failed = true; });
    HttpAPI::Get(notice, [](const Json&) {});
    pumpUntilIdle("the two requests' failures");
    http::setOffline(false);
    EXPECT_TRUE(failed);
    EXPECT_THAT(logged.warnings, testing::ElementsAre("the request to " + load + " failed: there is no network",
                                                      "the request to " + notice + " failed: there is no network"));
}
