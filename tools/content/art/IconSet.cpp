/*
 * Supplies icons as PNG files from a downloaded set, with two layers of cache: a folder with one
 * SVG for each name, and a PNG for each name and pixel size. Both rendered() and search() go
 * through folder(), which fetches the set on first use and remembers the outcome, good or bad,
 * under a lock. An unknown name is answered with the closest names that search() knows.
 */
#include "content/art/IconSet.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/art/Picture.h"
#include "engine/assets/Files.h"
#include "engine/base/Error.h"

namespace fs = std::filesystem;

namespace baking {
namespace {

constexpr std::string_view package = "@iconify-json/fluent-emoji";
// Belongs to the archive of one version: when IconSet::version changes, this must change too, or
// fetchPackage refuses the download.
constexpr std::string_view packageDigest = "8044210DBF11E016D4DE85F15D01A243423BD832457E7E2491DF1B751C0E272B";

nlohmann::json fetchPackage(const fs::path& scratch) {
    runProgram({"npm", "pack", fmt::format("{}@{}", package, IconSet::version), "--pack-destination", scratch});
    const auto archives = files::under(scratch, ".tgz");
    // The count is tested first, so archives[0] is read only when it exists. Nothing is unpacked
    // or parsed before the digest matches.
    if (archives.size() != 1 || hexDigest("SHA256", files::read(archives[0])) != packageDigest)
        fail("the download of {} does not have the expected digest", package);
    runProgram({"tar", "-xzf", archives[0], "-C", scratch, "package/icons.json"});
    return nlohmann::json::parse(files::read(scratch / "package/icons.json"));
}

/// One SVG file for each icon: the whole set is 100 MB of JSON, too much to parse for every bake.
void unpackInto(const fs::path& folder) {
    const ScratchFolder scratch(folder.parent_path());
    const nlohmann::json set = fetchPackage(scratch.path);
    // Mirroring maps x to width - x, which keeps the icon inside its view box: at width 32, 5
    // becomes 27.
    const auto write = [&](const std::string& name, const nlohmann::json& icon, bool mirrored) {
        const int width = icon.value("width", 32), height = icon.value("height", 32);
        files::write(
            folder / (name + ".svg"),
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}"><g transform="{}">{}</g></svg>)",
                        width, height, mirrored ? fmt::format("matrix(-1 0 0 1 {} 0)", width) : "scale(1)",
                        icon.at("body").get<std::string>()));
    };
    const auto& icons = set.at("icons");
    for (const auto& [name, icon] : icons.items()) write(name, icon, false);
    // An alias gets a file of its own, so a lookup needs no table. One whose parent is not among
    // the icons is passed over.
    for (const auto& [name, alias] : set.at("aliases").items())
        if (const auto parent = icons.find(alias.at("parent").get<std::string>()); parent != icons.end())
            write(name, *parent, alias.value("hFlip", false));
}

/// The few names that share most of their pairs of letters with `wanted`.
std::vector<std::string> nearest(std::string_view wanted, std::vector<std::string> names) {
    const auto likeness = [&](const std::string& name) {
        double shared = 0;
        for (std::size_t i = 0; i + 1 < wanted.size(); ++i) shared += name.find(wanted.substr(i, 2)) != name.npos;
        // Dividing by both lengths favours short names: for "cat", "cat" scores 2/6 and "cat-face"
        // 2/11.
        return shared / (wanted.size() + name.size());
    };
    const std::size_t count = std::min<std::size_t>(names.size(), 5);
    std::partial_sort(names.begin(), names.begin() + count, names.end(),
                      [&](const std::string& a, const std::string& b) { return likeness(a) > likeness(b); });
    names.resize(count);
    return names;
}

}  // namespace

const fs::path& IconSet::folder() {
    const std::lock_guard lock(fetching_);
    // Tried once for each IconSet. After a failure, later calls throw the same message at once
    // instead of downloading again.
    if (folder_.empty() && fetchFailure_.empty()) {
        const std::string name = fmt::format("fluent-emoji-{}", version);
        try {
            workshop_.cached("downloads", name, unpackInto);
        } catch (const std::exception& failure) {
            // Another baker may have put the folder there first.
            if (!fs::exists(workshop_.cache / "downloads" / name)) fetchFailure_ = failure.what();
        }
        folder_ = workshop_.cache / "downloads" / name;
    }
    if (!fetchFailure_.empty()) fail("cannot fetch the icons: {}", fetchFailure_);
    return folder_;
}

fs::path IconSet::rendered(const std::string& name, int pixels) {
    const fs::path source = folder() / (name + ".svg");
    // A slash is refused even if such a file exists, as the name becomes part of file names.
    // Calling search() here takes the lock anew; that works because folder() has already released
    // it.
    if (name.find('/') != name.npos || !fs::exists(source))
        fail("there is no icon \"{}\"; the nearest are {}", name, fmt::join(nearest(name, search({})), ", "));
    // The key holds all that shapes the picture, so a new version or size gets a new file.
    return workshop_.cached("icons", fmt::format("{}-{}-{}.png", name, version, pixels), [&](const fs::path& file) {
        Picture::fromSvg(files::read(source), glm::ivec2(pixels)).savePng(file);
    });
}

std::vector<std::string> IconSet::search(const std::vector<std::string>& words) {
    std::vector<std::string> names;
    for (const fs::path& file : files::under(folder())) {
        const std::string name = file.stem();
        // "-light" alone may be part of an ordinary name, so it counts as a skin tone only beside
        // a dark twin: "waving-hand-light" is left out if "waving-hand-dark.svg" exists.
        const bool skinTone =
            name.ends_with("-dark") || name.ends_with("-medium") || name.ends_with("-medium-light") ||
            (name.ends_with("-light") && fs::exists(folder() / (name.substr(0, name.size() - 5) + "dark.svg")));
        const auto holds = [&](const std::string& word) { return name.find(word) != name.npos; };
        // Words match anywhere in a name, so "cat" also finds "location"; an empty list matches
        // every name.
        if (!skinTone && (words.empty() || std::any_of(words.begin(), words.end(), holds))) names.push_back(name);
    }
    return names;
}

}  // namespace baking
