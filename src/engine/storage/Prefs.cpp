/*
 * Serves reads from a map in memory and sends just the changed keys to the file. A setter or
 * removal notes its key and raises the revision; commit() or saveNow() then hands the noted keys
 * to `PrefsFile` and forgets them once the write has succeeded. Without a file the keys pile up
 * until the first save after open(). close() saves and then resets the whole state, pins and
 * notice included.
 */
#include "engine/storage/Prefs.h"

#include <chrono>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefKeys.h"
#include "engine/storage/PrefsFile.h"

namespace fs = std::filesystem;

namespace prefs {
namespace {

struct Store {
    PrefsFile::Values values;
    PrefsFile::Keys changed;
    PrefsFile::Keys pinned;
    std::optional<PrefsFile> file;
    std::string notice;
    bool writeFailed = false;
    /// Counts the changes, so that a failing disk is tried again as soon as there is more to save.
    long revision = 0, revisionTried = 0;
    std::chrono::steady_clock::time_point lastTry;
};

/// While the disk refuses, how often the same changes are tried again.
constexpr auto retryEvery = std::chrono::seconds(3);

Store& store() {
    static Store instance;
    return instance;
}

// A data folder closes them first, and so saves them.
const statics::Reset resetStore(statics::Order::Engine, [] { store() = {}; });

const PrefsFile::Value* find(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? nullptr : &found->second;
}

template <class T>
T get(std::string_view key, T fallback) {
    // find() returns null for an absent key and `get_if` passes null on, so a missing key and one
    // of another type both end in the fallback.
    const T* value = std::get_if<T>(find(key));
    return value ? *value : fallback;
}

void set(std::string_view key, PrefsFile::Value value) {
    // An equal value costs no write and no revision. The variant compares the type too, so float 1
    // replaces int 1.
    if (const PrefsFile::Value* old = find(key); old && *old == value) return;
    store().values[std::string(key)] = std::move(value);
    store().changed.emplace(key);
    ++store().revision;
}

void openOrBeginAnew(const fs::path& file) {
    try {
        // read() finishes before the merge begins, so damage found halfway leaves no partial rows
        // in `values`. The merge keeps entries that are already there, which is how values set
        // earlier win.
        store().values.merge(store().file.emplace(file).read());
    } catch (const PrefsFile::Damaged& damage) {
        store().file.reset();
        const fs::path aside = dataFolder::setAside(file);
        logs::warn("{} is damaged ({}) and was kept as {}", file.string(), damage.what(), aside.string());
        store().notice =
            fmt::format("存档文件已损坏，游戏将使用新的存档。\n原文件已保留为 {}", aside.filename().string());
        store().file.emplace(file);
    }
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

float getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}

std::string getString(std::string_view key, std::string_view fallback) {
    if (const auto* secret = std::get_if<PrefsFile::Secret>(find(key))) return secret->text;
    return get(key, std::string(fallback));
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setFloat(std::string_view key, float value) {
    set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void setSecret(std::string_view key, std::string_view value) {
    set(key, PrefsFile::Secret{std::string(value)});
}

bool has(std::string_view key) {
    return find(key) != nullptr;
}

List<std::string> keysStartingWith(std::string_view prefix) {
    List<std::string> keys;
    // The map is sorted, so the matches stand together: the walk starts at the first key not below
    // the prefix and ends at the first that does not begin with it. An empty prefix yields all
    // keys.
    for (auto entry = store().values.lower_bound(prefix);
         entry != store().values.end() && entry->first.starts_with(prefix); ++entry)
        keys.add(entry->first);
    return keys;
}

void remove(std::string_view key) {
    if (store().values.erase(std::string(key))) {
        // Noted though its value is gone: write() deletes the row of a noted key that has no
        // value.
        store().changed.emplace(key);
        ++store().revision;
    }
}

long revision() {
    return store().revision;
}

void removeAll() {
    std::erase_if(store().values, [](const auto& entry) {
        if (store().pinned.contains(entry.first)) return false;
        store().changed.insert(entry.first);
        ++store().revision;
        return true;
    });
}

bool saveNow() {
    Store& state = store();
    if (!state.file || state.changed.empty()) return !state.writeFailed;
    state.lastTry = std::chrono::steady_clock::now();
    state.revisionTried = state.revision;
    try {
        state.file->write(state.changed, state.values);
        // Reached only when write() did not throw. After a failure the whole set stays for the
        // next attempt.
        state.changed.clear();
        if (std::exchange(state.writeFailed, false)) logs::info("the game is saved again");
        return true;
    } catch (const Error& failure) {
        // Further failures in a row are silent: the log line and the notice come with the first.
        if (std::exchange(state.writeFailed, true)) return false;
        logs::warn("cannot save the game: {}", failure.what());
        state.notice = fullDiskNotice;
        return false;
    }
}

void commit() {
    const Store& state = store();
    // After a failure at revision 7, commits at 7 wait until 3 seconds have passed, while a change
    // to 8 is tried at the next commit.
    const bool waitsToRetry = state.writeFailed && state.revision == state.revisionTried &&
                              std::chrono::steady_clock::now() - state.lastTry < retryEvery;
    if (!waitsToRetry) saveNow();
}

bool isBehind() {
    return store().writeFailed;
}

void pin(std::string_view key) {
    store().pinned.emplace(key);
}

Type typeOf(std::string_view key) {
    // In the order of the alternatives of `PrefsFile::Value`; a secret, at index 3, counts as a
    // string.
    constexpr Type byIndex[] = {Type::Int, Type::Float, Type::String, Type::String};
    const PrefsFile::Value* value = find(key);
    return value ? byIndex[value->index()] : Type::Absent;
}

std::optional<std::string> asText(std::string_view key) {
    const Type type = typeOf(key);
    if (type == Type::Absent) return std::nullopt;
    if (type == Type::Int) return toText(getInt(key));
    if (type == Type::Float) return toText(getFloat(key));
    return getString(key);
}

void open(const fs::path& file) {
    if (store().file) close();
    try {
        openOrBeginAnew(file);
    } catch (const std::exception& failure) {
        store().file.reset();
        fail("cannot open {}: {}", file.string(), failure.what());
    }
}

void close() {
    saveNow();
    store() = {};
}

void addNotice(std::string_view text) {
    std::string& notice = store().notice;
    if (contains(notice, text)) return;
    notice += notice.empty() ? "" : "\n";
    notice += text;
}

std::string takeNotice() {
    return std::exchange(store().notice, {});
}

}  // namespace prefs
