#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

/// Downloads the version file, bundles and the package in the background, across scene changes. A file that has come
/// whole raises its flag in `DataBaseLoad`, between frames.
namespace HttpDownLoad {

/// The file is named after the last segment of the address. With `isre` an old one is deleted first; otherwise the
/// download goes on from it. `onFailure` runs between frames, also after 8 s without data.
void Download(const std::string& _url, const std::filesystem::path& _fileDirectory, bool isre,
              std::function<void()> onFailure);
/// Gives the length in bytes: 0 after a failure, -1 when the server names none.
void GetLength(const std::string& _fileUrl, std::function<void(std::int64_t)> callback);
/// Stops every download, which then counts as failed.
void Close();
/// Of the download begun last, from 0 to 100.
float progress();

}  // namespace HttpDownLoad
