#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

/// Downloads the version file, bundles and the package in the background, across scene changes. A file that has come
/// whole raises its flag in `DataBaseLoad`, between frames.
namespace HttpDownLoad {

/// The most that a bundle or the version file may be, and the full package.
constexpr std::int64_t largestBundle = 16 << 20, largestPackage = std::int64_t(1) << 30;

/// The file is named after the last segment of the address. With `isre` (a bundle or the version file, of at most
/// `largestBundle`) an old one is deleted first, and so is what came of a failed one; otherwise (the package, of at
/// most `largestPackage`) the download goes on from it. `onFailure` runs between frames, also after 8 s without data.
void Download(const std::string& _url, const std::filesystem::path& _fileDirectory, bool isre,
              std::function<void()> onFailure);
/// Deletes what failed or stopped downloads of bundles have left in the folder.
void RemoveLeftovers(const std::filesystem::path& _fileDirectory);
/// Gives the length in bytes: 0 after a failure, -1 when the server names none.
void GetLength(const std::string& _fileUrl, std::function<void(std::int64_t)> callback);
/// Stops every download, which then counts as failed.
void Close();
/// Of the download begun last, from 0 to 100.
float progress();

}  // namespace HttpDownLoad
