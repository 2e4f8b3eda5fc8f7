/*
 * Puts a file system of its own in front of SQLite's default one, which passes calls on to the
 * real files but answers `SQLITE_FULL` when the test's callback refuses a write. Each open file is
 * a `File` with the real file behind it in the same block of memory, and its methods step from the
 * one to the other. The callback is a single value for the process and can be changed while files
 * are open. The file system itself serves only files opened after it was registered.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <string_view>

#include "engine/base/Error.h"

namespace {

// An empty function means that the disk never fills.
std::function<bool(long)>& fullness() {
    static std::function<bool(long)> wouldFill;
    return wouldFill;
}

/// The real file lies right behind this one.
struct File {
    // Must stay the first member: SQLite knows the file only as a `sqlite3_file*`, which is cast
    // back to `File`.
    sqlite3_file base;
    bool ofTheSave;

    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }
};

sqlite3_vfs* realSystem() {
    // Kept from the first call, before this file system becomes the default. Looked up later, the
    // default would be this one, and `open` would call itself.
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system;
}

/// How much a file would grow to hold `end` bytes.
long growth(sqlite3_file* real, sqlite3_int64 end) {
    // With 4096 bytes in the file, a write of 4096 at offset 4096 ends at 8192 and adds 4096; one
    // at offset 0 adds 0. If the size cannot be read, the growth counts as 0.
    sqlite3_int64 now = 0;
    if (real->pMethods->xFileSize(real, &now) != SQLITE_OK) return 0;
    return end > now ? static_cast<long>(end - now) : 0;
}

bool refuses(sqlite3_file* file, long bytes) {
    // The test's function is asked only about files of the save, and only when one is set.
    return reinterpret_cast<File*>(file)->ofTheSave && fullness() && fullness()(bytes);
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = File::real(file);
    // Writes that overwrite in place are asked about too, with 0 bytes, so a callback that ignores
    // the size can refuse them as well.
    if (refuses(file, growth(real, offset + amount))) return SQLITE_FULL;
    return real->pMethods->xWrite(real, data, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    sqlite3_file* real = File::real(file);
    // Only a truncation that makes the file longer is asked about; shrinking goes through even on
    // a full disk.
    if (const long grown = growth(real, size); grown > 0 && refuses(file, grown)) return SQLITE_FULL;
    return real->pMethods->xTruncate(real, size);
}

/// Every other method is the real one's.
const sqlite3_io_methods& methodsFor(const sqlite3_io_methods& real) {
    // Built once, from the methods of the first file opened, and shared by later ones. Each call
    // still goes through the methods of its own real file.
    static sqlite3_io_methods methods = [&] {
        // The copy keeps the version number, by which SQLite knows which of the later methods it
        // may call. Each method then needs its wrapper, since the real one expects the real file
        // and not the `File` in front.
        sqlite3_io_methods made = real;
        made.xClose = [](sqlite3_file* file) { return File::real(file)->pMethods->xClose(File::real(file)); };
        made.xRead = [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
            return File::real(file)->pMethods->xRead(File::real(file), data, amount, offset);
        };
        made.xWrite = write;
        made.xTruncate = truncate;
        made.xSync = [](sqlite3_file* file, int flags) {
            return File::real(file)->pMethods->xSync(File::real(file), flags);
        };
        made.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return File::real(file)->pMethods->xFileSize(File::real(file), size);
        };
        made.xLock = [](sqlite3_file* file, int level) {
            return File::real(file)->pMethods->xLock(File::real(file), level);
        };
        made.xUnlock = [](sqlite3_file* file, int level) {
            return File::real(file)->pMethods->xUnlock(File::real(file), level);
        };
        made.xCheckReservedLock = [](sqlite3_file* file, int* held) {
            return File::real(file)->pMethods->xCheckReservedLock(File::real(file), held);
        };
        made.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return File::real(file)->pMethods->xFileControl(File::real(file), operation, argument);
        };
        made.xSectorSize = [](sqlite3_file* file) { return File::real(file)->pMethods->xSectorSize(File::real(file)); };
        made.xDeviceCharacteristics = [](sqlite3_file* file) {
            return File::real(file)->pMethods->xDeviceCharacteristics(File::real(file));
        };
        made.xShmMap = [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return File::real(file)->pMethods->xShmMap(File::real(file), region, size, extend, memory);
        };
        made.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
            return File::real(file)->pMethods->xShmLock(File::real(file), offset, count, flags);
        };
        made.xShmBarrier = [](sqlite3_file* file) { File::real(file)->pMethods->xShmBarrier(File::real(file)); };
        made.xShmUnmap = [](sqlite3_file* file, int erase) {
            return File::real(file)->pMethods->xShmUnmap(File::real(file), erase);
        };
        made.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
            return File::real(file)->pMethods->xFetch(File::real(file), offset, amount, page);
        };
        made.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
            return File::real(file)->pMethods->xUnfetch(File::real(file), offset, page);
        };
        return made;
    }();
    return methods;
}

bool isOfTheSave(const char* name) {
    // SQLite opens some temporary files without a name.
    if (!name) return false;
    const std::string_view path(name);
    const std::string_view file = path.substr(path.rfind('/') + 1);
    // Matching the start takes in "prefs.db-journal" beside "prefs.db".
    return file.starts_with("prefs.db");
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_file* real = reinterpret_cast<File*>(file)->real();
    // The real file is opened in place, in the memory behind the `File`, and by the real system
    // under its own pointer.
    const int result = realSystem()->xOpen(realSystem(), name, real, flags, outFlags);
    // SQLite closes a file that failed to open only if it has methods.
    if (result != SQLITE_OK || !real->pMethods) {
        file->pMethods = nullptr;
        return result;
    }
    reinterpret_cast<File*>(file)->ofTheSave = isOfTheSave(name);
    file->pMethods = &methodsFor(*real->pMethods);
    return SQLITE_OK;
}

}  // namespace

void fillDiskWhen(std::function<bool()> isFull) {
    // Wrapped in the lambda below, an empty function would no longer look empty, and the first
    // write would throw on calling it.
    if (!isFull) return fillDiskByBytes({});
    fillDiskByBytes([isFull = std::move(isFull)](long) { return isFull(); });
}

void fillDiskByBytes(std::function<bool(long bytes)> wouldFill) {
    fullness() = std::move(wouldFill);
    static sqlite3_vfs system = [] {
        sqlite3_vfs made = *realSystem();
        // SQLite allocates this many bytes for each file, so it must cover the `File` and the real
        // file behind it.
        made.szOsFile = static_cast<int>(sizeof(File)) + realSystem()->szOsFile;
        made.zName = "fills-on-demand";
        // The copied link belongs to the real system's place in SQLite's list; registering sets a
        // new one.
        made.pNext = nullptr;
        made.xOpen = open;
        return made;
    }();
    // The 1 makes it the default, used by databases that name no file system. Being static, this
    // happens once; later calls only change the callback.
    static const int registered = sqlite3_vfs_register(&system, 1);
    if (registered != SQLITE_OK) fail("cannot set up a disk that fills: {}", sqlite3_errstr(registered));
}
