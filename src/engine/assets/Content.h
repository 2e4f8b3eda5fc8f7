#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

/// Where the game's data lies. It is found from the running program, in a build folder and when installed alike.
namespace content {

/// What people write: scenes/, templates/, clips/, texts/ and the sources of everything baked.
const std::filesystem::path& sourceDir();
/// Call before anything is loaded.
void setSourceDir(const std::filesystem::path& folder);

/// What the build makes: sprite pages, sounds and packaged/.
const std::filesystem::path& bakedDir();
void setBakedDir(const std::filesystem::path& folder);

/// The bundles and the version file that ship with the game: Maps/map, Configuration/configuration, VersionXml.xml...
std::filesystem::path packagedDir();

/// A file under texts/ by its path without the extension, ignoring letter case; "VersionXml" is the version file.
std::optional<std::string> findText(std::string_view path);
/// Like `findText`, but logs an error and gives an empty text if there is none.
std::string loadText(std::string_view path);

struct NamedText {
    std::string name, text;
};
/// Every text under a folder of texts/, ordered by path.
List<NamedText> loadTexts(std::string_view folder);

/// Lower-cases ASCII letters: the form in which resource paths are compared.
std::string foldCase(std::string_view path);

inline constexpr std::string_view spriteIndex = "sprites.index";
/// The index gives where each sprite can paint in whole steps of this fraction of it.
inline constexpr int reachSteps = 4096;
inline constexpr std::string_view soundIndex = "sounds.index";
inline constexpr std::string_view versionFile = "VersionXml.xml";

/// One of the baker's indexes. Throws if the content has not been baked.
std::string readIndex(std::string_view name);

}  // namespace content
