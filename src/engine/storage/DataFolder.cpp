#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/List.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;

namespace dataFolder {
namespace {

/// The names of every `File`, the logs of databases included.
List<std::string>& keptFiles() {
    static auto* names = new List<std::string>;
    return *names;
}

const File lockingFile("lock");
const File prefsDatabase("prefs.db", File::Database);

fs::path openFolder;
/// The system lifts the lock when this is closed, so a killed game leaves none behind.
int lockFile = -1;

struct TemporaryFolder;
/// The temporary folder, once made: a process that ends without running destructors removes it by this.
std::atomic<TemporaryFolder*> madeTemporary = nullptr;

struct TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(name.data())) fail("cannot create {}: {}", name, std::strerror(errno));
        madeTemporary = this;
    }
    ~TemporaryFolder() { remove(); }
    void remove() const {
        std::error_code ignored;
        if (getpid() == owner) fs::remove_all(name, ignored);
    }

    std::string name = fs::temp_directory_path() / "orchard-XXXXXX";
    /// A forked process shares the folder, and must leave it behind.
    pid_t owner = getpid();
};

int lock(const fs::path& folder) {
    const int file = ::open((folder / lockingFile.name()).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) fail("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno));
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    const int reason = errno;
    ::close(file);
    if (reason == EWOULDBLOCK) fail("another game is already using the data folder {}", folder.string());
    fail("cannot lock the data folder {}: {}", folder.string(), std::strerror(reason));
}

/// Whether the link's target, however it is written, lies outside the folder.
bool leadsOut(const fs::path& link, const fs::path& folder) {
    std::error_code problem;
    const fs::path target = fs::weakly_canonical(link.parent_path() / fs::read_symlink(link, problem), problem);
    if (problem) return true;
    const fs::path inside = fs::weakly_canonical(folder, problem);
    const auto [end, _] = std::mismatch(inside.begin(), inside.end(), target.begin(), target.end());
    return problem || end != inside.end();
}

/// Other users of the machine read nothing of it, and the game writes nowhere else through it.
void secure(const fs::path& folder) {
    std::error_code problem;
    // A folder that all may write in, such as /tmp, is not ours to close; its files and links still are.
    if ((fs::status(folder, problem).permissions() & fs::perms::sticky_bit) != fs::perms::none) {
        logs::warn("the data folder {} is shared with other users", folder.string());
    } else {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, problem);
        if (problem) logs::warn("cannot keep the data folder {} to its owner: {}", folder.string(), problem.message());
    }
    // And whatever the game writes from now on, there or elsewhere, is the user's alone.
    umask(umask(0) | 077);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, problem)) {
        if (entry.is_symlink(problem)) {
            if (!leadsOut(entry.path(), folder)) continue;
            const fs::path aside = entry.path().string() + ".link";
            fs::rename(entry.path(), aside, problem);
            logs::warn("{} leads out of the data folder and was set aside as {}", entry.path().string(),
                       aside.string());
        } else if (entry.is_regular_file(problem)) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                            problem);
        }
    }
}

/// What stands where the game keeps a file, if that is not a file; nothing also when it cannot be told, which the read
/// or write that follows will say.
const char* notAFile(const fs::path& file) {
    std::error_code problem;
    switch (fs::status(file, problem).type()) {
    case fs::file_type::none:
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return nullptr;
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a fifo";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    default:
        return "not a file";
    }
}

void checkFiles(const fs::path& folder) {
    for (const std::string& name : keptFiles())
        if (const char* found = notAFile(folder / name))
            fail("{} is {}, where the game keeps a file of its own: move it out of the data folder",
                 (folder / name).string(), found);
}

}  // namespace

File::File(std::string name, Kind kind) : name_(std::move(name)) {
    keptFiles().add(name_);
    if (kind == Database)
        for (const char* log : {"-wal", "-shm"}) keptFiles().add(name_ + log);
}

fs::path File::path() const {
    return dataFolder::path() / name_;
}

fs::path setAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    return aside;
}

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
    secure(folder);
    checkFiles(folder);

    const int file = lock(folder);
    try {
        prefs::open(folder / prefsDatabase.name());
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

namespace {

/// Made when first needed, and again after a reset.
std::unique_ptr<TemporaryFolder> temporary;

const statics::Reset resetFolder(statics::Order::Engine, [] {
    close();
    temporary.reset();
    madeTemporary = nullptr;
});

}  // namespace

fs::path path() {
    if (isOpen()) return openFolder;
    if (!temporary) temporary = std::make_unique<TemporaryFolder>();
    return temporary->name;
}

void removeTemporary() {
    if (const TemporaryFolder* folder = madeTemporary) folder->remove();
}

}  // namespace dataFolder
