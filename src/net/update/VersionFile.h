#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct Version {
    /// Nothing unless the text is three whole numbers joined by ".".
    static std::optional<Version> parse(std::string_view text);
    std::string text() const;
    auto operator<=>(const Version&) const = default;

    int major = 0, minor = 0, patch = 0;
};

enum class ServerType { Production = 1, Test = 2, Review = 3 };

/// Content newer than anything published belongs to a tester; newer than what is live, to a store's reviewer.
ServerType serverFor(Version installed, Version online, Version highest);

/// `<Ver version="1.5.0"><file Name="map" Md5="..."/></Ver>`
struct VersionFile {
    /// Nothing when the file is missing, is no such document or has no usable version.
    static std::optional<VersionFile> read(const std::filesystem::path& file);
    /// In upper case; empty for a bundle that is not listed.
    std::string digestOf(const std::string& bundle) const;

    std::string text;
    Version version;
    std::map<std::string, std::string> digests;
};
