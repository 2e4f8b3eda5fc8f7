#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/base/Error.h"

struct sqlite3;

/// The SQLite file behind `prefs`. Every failure throws `Error`.
class PrefsFile {
public:
    /// A text that is encrypted in the file, under a key kept beside it that only the user can read.
    struct Secret {
        std::string text;
        bool operator==(const Secret&) const = default;
    };
    using Value = std::variant<int, float, std::string, Secret>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// The file's content is at fault, as opposed to the disk or the permissions.
    struct Damaged : Error {
        using Error::Error;
    };

    explicit PrefsFile(const std::filesystem::path& path);

    Values read();
    /// In one transaction, stores the `changed` keys that are in `values` and deletes those that are not.
    void write(const Keys& changed, const Values& values);

private:
    /// Made on first use. Secrets sealed under a key that is lost read as absent.
    const std::string& key();

    std::filesystem::path keyFile_;
    std::string key_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};
