/*
 * Reads version files and compares the three-part numbers in them, to tell which game server an
 * installation belongs to.
 */
#include "net/update/VersionFile.h"

#include <pugixml.hpp>

#include "engine/assets/Files.h"
#include "engine/base/Text.h"

std::optional<Version> Version::parse(std::string_view text) {
    const List<std::string> parts = split(text, '.');
    if (parts.size() != 3) return std::nullopt;
    const auto first = tryParseInt(parts[0]), second = tryParseInt(parts[1]), third = tryParseInt(parts[2]);
    if (!first || !second || !third) return std::nullopt;
    return Version{*first, *second, *third};
}

std::string Version::text() const {
    return fmt::format("{}.{}.{}", major, minor, patch);
}

// The order of the tests matters: with 1.4.0 online and 1.5.0 highest, an installed 1.6.0 is above
// both and must give `Test`, while 1.5.0 gives `Review` and 1.4.0 `Production`.
ServerType serverFor(Version installed, Version online, Version highest) {
    if (highest < installed) return ServerType::Test;
    return online < installed ? ServerType::Review : ServerType::Production;
}

std::optional<VersionFile> VersionFile::read(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    VersionFile result{.text = files::read(file)};
    pugi::xml_document document;
    // `load_buffer` parses a copy, so `text` stays exactly as read and can be written out again.
    if (!document.load_buffer(result.text.data(), result.text.size())) return std::nullopt;
    const pugi::xml_node root = document.child("Ver");
    // A missing root or attribute yields an empty value in pugixml, which `parse` rejects, so no
    // separate test is needed.
    const auto version = Version::parse(root.attribute("version").value());
    if (!version) return std::nullopt;
    result.version = *version;
    // If a name occurs twice, the last entry wins.
    for (const pugi::xml_node bundle : root.children())
        result.digests[bundle.attribute("Name").value()] = toUpper(bundle.attribute("Md5").value());
    return result;
}

std::string VersionFile::digestOf(const std::string& bundle) const {
    return digests.contains(bundle) ? digests.at(bundle) : "";
}
