/*
 * Checks that preferences survive restarts, kills, damaged files and resets, and that the data
 * folder is guarded against a second game, links and things that are not files. Most tests open
 * the folder, change something, then close and reopen it, so that values are read from disk and
 * not from memory. Where a process must die or compete for the folder, a child process does it.
 */
#include "engine/storage/Prefs.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/assets/Files.h"
#include "engine/base/Error.h"
#include "engine/storage/DataFolder.h"

namespace {

class Prefs : public testing::Test {
protected:
    // Closes the folder even when a test has failed midway, so that the next one starts with none
    // open.
    void TearDown() override { dataFolder::close(); }

    /// Inside the temporary folder that stands in while none is open.
    const std::filesystem::path folder = dataFolder::path() / "save";
};

}  // namespace

TEST_F(Prefs, ValuesKeepTheirTypeAcrossARestart) {
    dataFolder::open(folder);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // three bytes for the character, then the quote, the zero and the x make six.
    const std::string awkward("果'\0x", 6);
    prefs::setInt("int", -3);
    prefs::setFloat("float", 2);
    prefs::setString("digits", "12");
    prefs::setString("awkward", awkward);
    prefs::setString("empty", "");
    prefs::setInt("removed", 1);
    prefs::commit();
    // Comes after the commit, so it is the close that has to save the removal.
    prefs::remove("removed");
    dataFolder::close();
    EXPECT_FALSE(prefs::has("int"));

    dataFolder::open(folder);
    EXPECT_EQ(prefs::getInt("int"), -3);
    EXPECT_EQ(prefs::getFloat("float"), 2);
    EXPECT_EQ(prefs::getString("digits"), "12");
    // Text made of digits is not converted: asked for as a number, it yields the default.
    EXPECT_EQ(prefs::getInt("digits", 7), 7);
    EXPECT_EQ(prefs::getString("awkward"), awkward);
    // An empty text that was stored counts as present, so the default is not used.
    EXPECT_EQ(prefs::getString("empty", "default"), "");
    EXPECT_FALSE(prefs::has("removed"));
}

TEST_F(Prefs, AKillLosesOnlyTheUnfinishedFrame) {
    const auto playAndDie = [&] {
        dataFolder::open(folder);
        prefs::setInt("coins", 100);
        prefs::commit();
        prefs::setInt("coins", 0);
        // SIGKILL cannot be caught, so no destructor or exit handler gets to save the 0; the
        // committed 100 must already be on disk.
        std::raise(SIGKILL);
    };
    // The block runs in a child process, so the parent can open the folder afterwards.
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    dataFolder::open(folder);
    EXPECT_EQ(prefs::getInt("coins"), 100);
}

TEST_F(Prefs, APinnedKeyWinsOverTheFileAndOutlivesTheReset) {
    dataFolder::open(folder);
    prefs::setInt("level", 1);
    prefs::setInt("coins", 5);
    dataFolder::close();

    // Set and pinned while the folder is closed; opening it must not bring back the 1 stored
    // there.
    prefs::setInt("level", 40);
    prefs::pin("level");
    dataFolder::open(folder);
    prefs::removeAll();
    dataFolder::open(folder);
    EXPECT_EQ(prefs::getInt("level"), 40);
    EXPECT_FALSE(prefs::has("coins"));
}

TEST_F(Prefs, DamagedFilesAreKeptAndThePlayerIsToldOnce) {
    // The number counts up past the copies already kept, so the second damaged file does not
    // replace the first.
    for (const std::string kept : {"prefs.db.damaged-1", "prefs.db.damaged-2"}) {
        files::write(folder / "prefs.db", "no database: " + kept);
        dataFolder::open(folder);
        EXPECT_THAT(prefs::takeNotice(), testing::HasSubstr(kept));
        EXPECT_EQ(prefs::takeNotice(), "");
        EXPECT_EQ(files::read(folder / kept), "no database: " + kept);
        // Saved by the close into a new database, which shows that the game goes on after the
        // damage. The second round wrecks that one too, so the last open reads the value of the
        // second round.
        prefs::setInt("coins", 1);
        dataFolder::close();
    }
    dataFolder::open(folder);
    EXPECT_EQ(prefs::getInt("coins"), 1);
}

TEST_F(Prefs, ASecondGameOnTheSameFolderIsRefused) {
    dataFolder::open(folder);
    const auto secondGame = [&] {
        dataFolder::close();  // The child's copy of the lock; the parent keeps its own.
        try {
            dataFolder::open(folder);
        } catch (const Error& refusal) {
            std::fputs(refusal.what(), stderr);
        }
        // Ends the child without running the parent's test cleanup. The code is 0 whether or not
        // the folder was refused, so it is the text on stderr that proves the refusal.
        std::_Exit(0);
    };
    EXPECT_EXIT(secondGame(), testing::ExitedWithCode(0), "another game");
}

TEST_F(Prefs, TheFolderIsTheUsersAloneAndNoLinkLeadsTheGameOutOfIt) {
    namespace fs = std::filesystem;
    const fs::path outside = dataFolder::path() / "elsewhere.db";
    files::write(outside, "someone else's");
    fs::create_directories(folder);
    fs::create_symlink(outside, folder / "prefs.db");
    files::write(folder / "device-id", "abc");
    // Open to everybody beforehand, so the check below shows that opening narrows files already
    // there; `later` shows the same for files made afterwards.
    fs::permissions(folder / "device-id", fs::perms::all);

    dataFolder::open(folder);
    prefs::setInt("coins", 5);
    prefs::commit();
    files::write(folder / "later", "x");
    EXPECT_EQ(files::read(outside), "someone else's");
    // The link is moved aside under a new name, neither followed nor deleted, and a real file
    // takes its place.
    EXPECT_TRUE(fs::is_symlink(folder / "prefs.db.link"));
    EXPECT_FALSE(fs::is_symlink(folder / "prefs.db"));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const char* file : {"device-id", "prefs.db", "later"})
        EXPECT_EQ(fs::status(folder / file).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none)
            << file;
}

/// A fifo would hold the first read or write of the game for ever; a folder or socket would fail it somewhere later.
TEST_F(Prefs, AnythingButAFileWhereTheGameKeepsOneRefusesTheFolderByName) {
    namespace fs = std::filesystem;
    // Binding creates the socket's entry in the file system, and closing the descriptor leaves it
    // there for the game to find.
    const auto makeSocket = [](const fs::path& path) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX};
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        ::close(socket);
    };
    const struct {
        const char* name;
        const char* kind;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"reports.txt", "a fifo", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"prefs.db-wal", "a fifo", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"server.db", "a socket", makeSocket},
        {"log.txt", "a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"secrets.key", "a fifo", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"settings.json", "a fifo",
         [](const fs::path& path) {
             // A link is judged by what it leads to, but the refusal names the link. Its relative
             // target resolves from the link's own folder.
             ASSERT_EQ(mkfifo((path.parent_path() / "elsewhere").c_str(), 0600), 0);
             fs::create_symlink("elsewhere", path);
         }},
    };
    for (const auto& [name, kind, make] : cases) {
        // Each case starts from an empty folder, or the leftover of the one before could cause the
        // refusal.
        fs::remove_all(folder);
        fs::create_directories(folder);
        make(folder / name);
        try {
            dataFolder::open(folder);
            ADD_FAILURE() << "opens with " << kind << " as " << name;
        } catch (const Error& refusal) {
            EXPECT_THAT(refusal.what(), testing::StartsWith((folder / name).string() + " is " + kind)) << name;
        }
        // A refused folder must not stay half open.
        EXPECT_FALSE(dataFolder::isOpen());
    }
}
