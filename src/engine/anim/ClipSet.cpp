/*
 * Finds clip sets by name, reading their files on first demand and keeping the results for the
 * rest of the program. `load` looks among the known sets first; failing that, it reads a single
 * set through `singleSet` or builds a combination through `combined`, which is then stored under
 * the very text that asked for it. `readSet` fills a set from its XML node and registers nested
 * sets as entries of their own. A `ClipSet` is just a pointer to such an entry, so entries must
 * never be erased or moved.
 */
#include <list>
#include <map>
#include <set>

#include "engine/anim/AnimationFile.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace {

constexpr std::string_view folder = "clips";

/// By name, and combinations by the text that asked for them.
std::map<std::string, ClipSet::Data, std::less<>>& knownSets() {
    // A map keeps its entries in place as it grows. Both the pointers in `ClipSet` and the
    // references held by `readSet` while nested sets are inserted depend on that.
    static std::map<std::string, ClipSet::Data, std::less<>> sets;
    return sets;
}

const Clip* findIn(const ClipSet::Data& set, std::string_view name) {
    for (const auto& clip : set.clips)
        if (clip->name == name) return clip.get();
    return nullptr;
}

const Clip& modelFor(const ClipSet::Data& own, std::string_view like) {
    // "Show" means a clip of the set being read, and is found only if it stands earlier in that
    // set. "kit/panel:Show" means the clip Show of the set kit/panel, which is loaded if need be.
    const auto colon = like.find(':');
    const Clip* model =
        colon == like.npos ? findIn(own, like) : ClipSet::load(like.substr(0, colon)).find(like.substr(colon + 1));
    if (!model) fail("there is no clip \"{}\" to copy", like);
    return *model;
}

void readSet(const AnimationFile& file, pugi::xml_node node, ClipSet::Data& set) {
    file.attempt(node, [&] { allowAttributes(node, {"name", "default", "ease"}); });
    set.defaultState = node.attribute("default").value();
    for (const pugi::xml_node child : node.children()) {
        file.attempt(child, [&] {
            const std::string_view element = child.name();
            if (element == "set") {
                // A set "panel" inside the set "kit" becomes "kit/panel", a separate entry that
                // shares nothing with its parent.
                const std::string name = fmt::format("{}/{}", set.name, child.attribute("name").value());
                const auto [entry, isNew] = knownSets().try_emplace(name, ClipSet::Data{name});
                if (!isNew) fail("there are two sets {}", name);
                return readSet(file, child, entry->second);
            }
            if (element != "clip") fail("a set holds <clip> and <set>, not <{}>", element);
            Clip clip = file.readClip(child, [&](std::string_view like) -> const Clip& { return modelFor(set, like); });
            if (findIn(set, clip.name)) fail("there are two clips {}", clip.name);
            set.clips.push_back(std::make_shared<Clip>(std::move(clip)));
        });
    }
}

/// Does nothing the second time, or if there is no such file.
void readFile(const std::string& name) {
    static std::set<std::string> tried;
    const std::filesystem::path path = AnimationFile::pathOf(folder, name);
    // The name is noted before anything else is done, so a missing or faulty file is not tried
    // again, and clips that refer back to a file still being read cannot start reading it a second
    // time.
    if (!tried.insert(name).second || !std::filesystem::exists(path)) return;
    const AnimationFile file(path.string(), files::read(path), "clips");
    // The entry exists before its clips are read, so a clip can name its own set and find the
    // clips read so far.
    ClipSet::Data& set = knownSets()[name];
    set.name = name;
    readSet(file, file.root(), set);
}

const ClipSet::Data& singleSet(std::string_view name) {
    // A set may have its own file or be nested in that of a parent. "kit/panel/small" tries the
    // files kit/panel/small, kit/panel and kit in turn, looking for the full name after each.
    for (std::filesystem::path file = name; file.has_relative_path(); file = file.parent_path()) {
        readFile(file.generic_string());
        if (const auto found = knownSets().find(name); found != knownSets().end()) return found->second;
    }
    fail("there is no clip set \"{}\"", name);
}

ClipSet::Data combined(std::string_view names) {
    ClipSet::Data all{std::string(names)};
    for (std::string_view name : listItems(names)) {
        const ClipSet::Data& set = singleSet(name);
        // Clips that the later set redefines are dropped first, since `findIn` returns the first
        // match and would otherwise prefer the earlier one. The clips themselves are shared, not
        // copied.
        std::erase_if(all.clips, [&](const auto& clip) { return findIn(set, clip->name) != nullptr; });
        all.clips.insert(all.clips.end(), set.clips.begin(), set.clips.end());
        // A later set without a default leaves that of an earlier one in force.
        if (!set.defaultState.empty()) all.defaultState = set.defaultState;
    }
    return all;
}

const ContentCheck clipCheck("clips", [](ContentReport& report) {
    for (const std::string& name : AnimationFile::namesIn(folder)) {
        try {
            readFile(name);
        } catch (const Error& fault) {
            report.fault(fault.what());
        }
    }
});

}  // namespace

ClipSet ClipSet::load(std::string_view names) {
    if (const auto found = knownSets().find(names); found != knownSets().end()) return ClipSet(&found->second);
    if (names.find(',') == names.npos) return ClipSet(&singleSet(names));
    return ClipSet(&knownSets().emplace(names, combined(names)).first->second);
}

ClipSet ClipSet::fromText(std::string_view xml) {
    // A list, because the sets returned by earlier calls must keep their addresses.
    static std::list<Data> sets;
    const AnimationFile file("text", std::string(xml), "clips");
    Data& set = sets.emplace_back(Data{"text"});
    readSet(file, file.root(), set);
    return ClipSet(&set);
}

const Clip* ClipSet::find(std::string_view name) const {
    return data_ ? findIn(*data_, name) : nullptr;
}

const ClipSet::Data& ClipSet::data() const {
    static const Data none;
    return data_ ? *data_ : none;
}

void parseField(ClipSet& out, std::string_view text) {
    out = text.empty() ? ClipSet() : ClipSet::load(text);
}
