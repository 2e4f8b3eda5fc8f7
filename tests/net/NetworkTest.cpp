#include <gtest/gtest.h>

#include "engine/assets/Files.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "net/Network.h"
#include "net/protocal/Protocal.h"
#include "server/Database.h"

TEST(Network, ARequestOfTheLastFrameStillReachesTheEmbeddedServer) {
    {
        const Network network;
        http::setLockstep(false);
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
