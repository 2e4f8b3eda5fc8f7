#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;

namespace dataFolder {
namespace {

fs::path openFolder;
/// The system lifts the lock when this is closed, so a killed game leaves none behind.
int lockFile = -1;

struct TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(name.data())) fail("cannot create {}: {}", name, std::strerror(errno));
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (getpid() == owner) fs::remove_all(name, ignored);
    }

    std::string name = fs::temp_directory_path() / "orchard-XXXXXX";
    /// A forked process shares the folder, and must leave it behind.
    pid_t owner = getpid();
};

int lock(const fs::path& folder) {
    const int file = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) fail("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno));
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    const int reason = errno;
    ::close(file);
    if (reason == EWOULDBLOCK) fail("another game is already using the data folder {}", folder.string());
    fail("cannot lock the data folder {}: {}", folder.string(), std::strerror(reason));
}

}  // namespace

fs::path defaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "orchard-house";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/orchard-house";
    fail("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

void open(const fs::path& folder) {
    if (isOpen()) close();
    std::error_code problem;
    fs::create_directories(folder, problem);
    if (problem) fail("cannot create the data folder {}: {}", folder.string(), problem.message());

    const int file = lock(folder);
    try {
        prefs::open(folder / "prefs.db");
    } catch (const Error&) {
        ::close(file);
        throw;
    }
    lockFile = file;
    openFolder = fs::absolute(folder);
}

void close() {
    if (!isOpen()) return;
    prefs::close();
    ::close(lockFile);
    lockFile = -1;
}

bool isOpen() {
    return lockFile >= 0;
}

fs::path path() {
    if (isOpen()) return openFolder;
    static const TemporaryFolder temporary;
    return temporary.name;
}

}  // namespace dataFolder
