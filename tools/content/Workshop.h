#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentCheck.h"

namespace baking {

/// The three folders that baking works with.
struct Workshop {
    std::filesystem::path source, baked, cache;

    /// The path of a cached result, which `make` first writes if it is not there yet. `key` is a digest of all that
    /// goes into it. The file appears at once and whole, so several bakers can share one cache.
    std::filesystem::path cached(std::string_view kind, std::string_view key,
                                 const std::function<void(const std::filesystem::path&)>& make) const;

    /// Makes a folder of `baked` hold exactly these cached files.
    void publish(std::string_view folder, const std::set<std::filesystem::path>& cachedFiles) const;

    /// Runs `step` unless it has already succeeded on the same `inputs`, which are relative to `source`.
    void whenChanged(std::string_view name, const std::vector<std::string>& inputs, ContentReport& report,
                     const std::function<void()>& step) const;
};

/// A place in a source file.
struct Origin {
    std::filesystem::path file;
    int line = 0;
};

/// Calls `work` for 0 to `count` - 1 on all cores. Returns what each call threw; empty where it succeeded.
std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// In upper-case hexadecimal digits. `algorithm` is "MD5" or "SHA256".
std::string hexDigest(const char* algorithm, std::string_view bytes);
std::string cacheKey(std::string_view recipe);

/// Runs a program, without a shell, and returns all that it printed. Throws that text if the program fails, and
/// kills it and throws if it has not finished within `patience`.
std::string runProgram(const std::vector<std::string>& arguments,
                       std::chrono::milliseconds patience = std::chrono::minutes(10));

/// Split at blanks.
std::vector<std::string> wordsOf(std::string_view text);
/// Throws unless the whole text is a number.
double numberFrom(std::string_view text);

/// A folder that goes away with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent);
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path path;
};

}  // namespace baking
