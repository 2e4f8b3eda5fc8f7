/*
 * Plays the game against data folders that cannot be written, to check that it either refuses the
 * folder by name or stays playable. badFolders pairs each entry of the troubles table with an
 * empty folder and with one that holds a save, and runs the pairs as jobs. A trouble limits
 * permissions or file size, then wins a level through winLevel. An Error that escapes it counts as
 * a failed case.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "core/DataLoader.h"
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Wanderer.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;

namespace {

/// File permissions bind the superuser only once it has given up its capabilities.
void dropCapabilities() {
    // Pid 0 means the calling thread. Threads started later inherit the empty sets, so the drop
    // comes before a Driver is made.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capset, &header, none) != 0) fail("cannot give up this process's capabilities");
}

void setWritable(const fs::path& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    // The iterator does not visit the folder itself, hence the separate call above.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry, fs::perms::owner_write, change);
}

/// No file can grow beyond this, also one that is open already: a full disk, for those who may not mount one.
void setRoom(rlim_t bytes) {
    // By default this signal kills the process; ignored, it leaves the write to fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so a later call can raise it again. It may not exceed the hard
    // limit, so RLIM_INFINITY becomes that limit where one is set.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void winLevel(Driver& game) {
    Wanderer player(game, game.options().seed);
    // The level is read once at the start, and the loop ends as soon as the unlocked level differs
    // from it.
    for (const int level = DataLoader::player.Unlocklevel; DataLoader::player.Unlocklevel == level;) {
        if (player.linesRun() > 5000) fail("level {} is never won", level);
        player.foolAround();
        player.findWayOut();
        for (const char* line : {"tap Top/map", "wait 1", "tap Play/Play"}) player.attempt(line);
    }
}

/// The game must either refuse the folder by name, or be playable.
void launchIn(const DriverOptions& options) {
    std::optional<Driver> game;
    try {
        game.emplace(options);
    } catch (const Error& refusal) {
        // A refusal that does not name the folder is passed on as a failure.
        if (!contains(refusal.what(), options.dataDir.string())) throw;
        return;
    }
    game->run("home");
    winLevel(*game);
}

void readOnlyFolder(const DriverOptions& options) {
    dropCapabilities();
    setWritable(options.dataDir, false);
    launchIn(options);
}

void folderLockedDuringLaunch(const DriverOptions& options) {
    dropCapabilities();
    Driver game(options);
    // The constructor still had a writable folder. Files it left open stay writable, as
    // permissions are checked on opening.
    setWritable(options.dataDir, false);
    game.run("home");
    winLevel(game);
}

// The size is a template parameter so that each size gives a plain function that fits the table.
template <rlim_t room>
void fullDisk(const DriverOptions& options) {
    setRoom(room);
    launchIn(options);
}

void diskFillsAndIsCleared(const DriverOptions& options) {
    int level = 0;
    {
        Driver game(options);
        setRoom(0);
        game.run("home\nexpect NoticeBanner");
        winLevel(game);
        level = DataLoader::player.Unlocklevel;
        // Room returns while the game still exists, so it can still write what it could not
        // before.
        setRoom(RLIM_INFINITY);
    }
    dataFolder::open(options.dataDir);
    if (prefs::getInt(SaveKeys::UNLOCKLEVEL_DATA) != level) fail("what was won meanwhile is not saved");
}

const std::pair<const char*, void (*)(const DriverOptions&)> troubles[] = {
    {"a read-only folder", readOnlyFolder},
    {"a folder locked during the launch", folderLockedDuringLaunch},
    {"a full disk", fullDisk<0>},
    {"a disk with 40 kB left", fullDisk<40'000>},
    {"a disk that fills and is cleared", diskFillsAndIsCleared},
};

void badFolders(const DriverOptions& options, const Arguments& arguments) {
    const int count = 2 * std::ssize(troubles);
    const fs::path folders = files::temporaryBeside(fs::temp_directory_path() / "orchard-folders");
    const int failures = runJobs(count, jobsOption(arguments), [&](int index) {
        // Index 7, for example, gives entry 3, the disk with 40 kB left, and being odd starts with
        // a save.
        const auto [name, trouble] = troubles[index / 2];
        const bool hasSave = index % 2 == 1;
        DriverOptions own = options;
        own.dataDir = folders / toText(index);
        own.echo = false;
        fs::create_directories(own.dataDir);
        if (hasSave && runJobs(1, 1, [&](int) { Driver(own).run("save 8 3\nhome"); }) > 0) fail("cannot make a save");
        own.now = "2027-01-05T09:00";
        try {
            trouble(own);
        } catch (const Error& failure) {
            // The limit also binds output that goes to a regular file, so it is lifted before the
            // failure is reported.
            setRoom(RLIM_INFINITY);
            fail("{}, {} a save: {}", name, hasSave ? "with" : "without", failure.what());
        }
    });
    // Entries cannot be deleted from a read-only folder without privileges. This runs before
    // failures are reported, so the folders go either way.
    setWritable(folders, true);
    fs::remove_all(folders);
    if (failures > 0) fail("{} of {} cases failed", failures, count);
    fmt::print("in all {} cases the game went on, or said what is wrong\n", count);
}

const DriverMode mode("bad-folders [--jobs N]", "plays with a data folder that is read-only or full", badFolders);

}  // namespace
