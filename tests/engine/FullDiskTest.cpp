/*
 * Checks what happens to saving, and to claims sent to a server, while the disk is full and once
 * it has room again. A flag switches the simulated disk between the two, and a local server counts
 * the requests that arrive. Reopening the folder shows what really reached the disk.
 */
#include <gmock/gmock.h>

#include "engine/http/Http.h"
#include "engine/http/Request.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "support/FullDisk.h"
#include "support/OddServer.h"

namespace {

// Read through the hook at the time it is asked, so a test can fill and empty the disk midway.
bool diskIsFull = false;

class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        fillDiskWhen([] { return diskIsFull; });
        dataFolder::open(folder);
    }
    void TearDown() override {
        // Cleared before the close, so that the close and the next test find room.
        diskIsFull = false;
        dataFolder::close();
    }

    /// Whether a claim asked for now reaches the server.
    bool claimGetsThrough() {
        const std::size_t before = server.requests().size();
        std::string error = "no answer";
        http::postOnceSaved(server.url(), {{"claim", "1"}}, [&](const http::Reply& reply) { error = reply.error; });
        http::pump();
        // A claim held back must still be answered, with `http::unsaved`; the starting text "no
        // answer" would show that the callback never ran.
        if (server.requests().size() == before) {
            EXPECT_EQ(error, http::unsaved);
        }
        return server.requests().size() > before;
    }

    const std::filesystem::path folder = dataFolder::path() / "save";
    const OddServer server{[](const std::string&) { return OddServer::ok("{}"); }};
};

}  // namespace

TEST_F(FullDisk, ClaimsWaitWhileTheSaveFailsAndThePlayerIsToldOnce) {
    prefs::setInt("coins", 100);
    prefs::commit();
    EXPECT_TRUE(claimGetsThrough());

    diskIsFull = true;
    prefs::setString("OpenClaim.mail 1", "name");
    prefs::commit();
    EXPECT_TRUE(prefs::isBehind());
    EXPECT_THAT(prefs::takeNotice(), testing::HasSubstr("存储空间已满"));
    EXPECT_FALSE(claimGetsThrough());
    prefs::setInt("coins", 400);
    prefs::commit();
    EXPECT_FALSE(claimGetsThrough());
    // The save failed again with the 400 coins, but the notice was already taken for this spell of
    // a full disk.
    EXPECT_EQ(prefs::takeNotice(), "");

    // Room again: the next claim saves everything before it goes.
    diskIsFull = false;
    // No commit comes before this: asking for the claim is itself what saves the waiting changes.
    EXPECT_TRUE(claimGetsThrough());
    EXPECT_FALSE(prefs::isBehind());
    dataFolder::close();
    dataFolder::open(folder);
    EXPECT_EQ(prefs::getInt("coins"), 400);
    EXPECT_EQ(prefs::getString("OpenClaim.mail 1"), "name");
}

TEST_F(FullDisk, TheSaveIsTriedAgainWithEachChangeAndThenEveryFewSeconds) {
    diskIsFull = true;
    prefs::setInt("coins", 1);
    prefs::commit();
    diskIsFull = false;
    // Nothing new to save, so the frames that follow wait a while before they try the disk again.
    prefs::commit();
    // There is room by now, yet a commit without a change does not retry at once. The new value
    // below makes the next commit try immediately, and it succeeds.
    EXPECT_TRUE(prefs::isBehind());
    prefs::setInt("coins", 2);
    prefs::commit();
    EXPECT_FALSE(prefs::isBehind());
    dataFolder::close();
    dataFolder::open(folder);
    EXPECT_EQ(prefs::getInt("coins"), 2);
}
