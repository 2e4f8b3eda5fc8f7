/*
 * Indexes the scene and template files by path and parses each into elements when a lookup first
 * needs it. A lookup reads the files that could hold the wanted path, and their roots are checked
 * and stored as sources under the lower-case path, from where the lookup takes its answer.
 * Malformed XML, wrong roots and duplicates are collected as faults, so loading can go on past
 * them. The pointers handed out stay valid until the library is reset.
 */
#include "engine/scene/detail/Source.h"

#include <pugixml.hpp>
#include <set>
#include <utility>

#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Statics.h"

namespace scenefile {
namespace {

/// Turns pugixml's tree into `Element`s, which know their lines.
class Reader {
public:
    Reader(std::string file, std::string_view xml) : xml_(xml) {
        // Places point to these names. Elements of a set do not move and this one is not cleared,
        // so a place outlives its reader and the library.
        static std::set<std::string> fileNames;
        place_ = {&*fileNames.insert(std::move(file)).first, 1};
    }

    /// Offsets must not decrease.
    Place placeAt(std::ptrdiff_t offset) {
        for (; position_ < std::min<std::ptrdiff_t>(offset, std::ssize(xml_)); ++position_)
            if (xml_[position_] == '\n') ++place_.line;
        return place_;
    }

    Element element(pugi::xml_node node, Faults& faults) {
        Element result{node.name(), {}, {}, placeAt(node.offset_debug())};
        // An attribute has no offset of its own, but its name lies in the same buffer as the
        // tag's, so the distance between the two gives it. Tag, attributes and children are
        // visited in the order of the text, as placeAt requires.
        for (pugi::xml_attribute attribute : node.attributes())
            result.attributes.add(
                {attribute.name(), attribute.value(), placeAt(node.offset_debug() + (attribute.name() - node.name()))});
        for (pugi::xml_node child : node.children()) {
            // By default pugixml drops comments and text of blanks alone, so what is no element
            // here is real text.
            if (child.type() == pugi::node_element)
                result.children.add(element(child, faults));
            else
                faults.add(placeAt(child.offset_debug()), "text outside an attribute");
        }
        return result;
    }

private:
    std::string_view xml_;
    std::ptrdiff_t position_ = 0;
    Place place_;
};

std::string folderOf(const std::string& path) {
    // "kit/Button" gives "kit/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

void Faults::add(Place place, std::string_view what) {
    std::string line = fmt::format("{}:{}: {}", *place.file, place.line, what);
    if (!lines_.contains(line)) lines_.add(std::move(line));
}

const Attribute* Element::attribute(std::string_view name) const {
    const int index = attributes.indexIf([&](const Attribute& candidate) { return candidate.name == name; });
    return index < 0 ? nullptr : &attributes[index];
}

namespace {

/// Read again after a reset, from the content folder of that time.
std::unique_ptr<Library>& current() {
    static std::unique_ptr<Library> library;
    return library;
}

const statics::Reset forgetLibrary(statics::Order::Engine, [] { current().reset(); });

}  // namespace

Library& Library::instance() {
    // The constructor is private, which rules out std::make_unique.
    if (!current()) current().reset(new Library);
    return *current();
}

Library::Library() {
    for (const bool fragment : {false, true}) {
        const std::filesystem::path folder = content::sourceDir() / (fragment ? "scenes" : "templates");
        for (const std::filesystem::path& file : files::under(folder, ".xml")) {
            // For scenes/town/Market.xml the path is "town/Market", the key "town/market" and the
            // scene's name "Market". The same key may also occur under templates, hence the
            // multimap.
            const std::string path = file.lexically_relative(folder).replace_extension().generic_string();
            files_.emplace(content::foldCase(path), File{file.string(), path, fragment});
            if (fragment) scenePaths_.emplace(file.stem().string(), content::foldCase(path));
        }
    }
}

std::optional<Element> Library::parse(std::string file, std::string_view xml, Faults& faults) {
    Reader reader(std::move(file), xml);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        !result) {
        faults.add(reader.placeAt(result.offset), result.description());
        return {};
    }
    // There is a root element here, since pugixml reports a document without one as an error.
    return reader.element(document.document_element(), faults);
}

void Library::read(File& file, Faults& faults) {
    // Marked before the attempt, so a file that fails to parse is not tried again.
    if (std::exchange(file.read, true)) return;
    std::optional<Element> root = parse(file.location, files::read(file.location), faults);
    if (!root) return;
    if (root->tag != "templates") return add({file.path, std::move(*root), file.fragment}, faults);
    // The file's own name does not count here: a template named Round in kit/buttons.xml becomes
    // "kit/Round".
    for (Element& member : root->children) {
        if (const Attribute* name = member.attribute("name"))
            add({folderOf(file.path) + name->value, std::move(member), file.fragment}, faults);
        else
            faults.add(member.place, "a template in <templates> needs a name");
    }
}

void Library::add(Source source, Faults& faults) {
    // Place and key are taken first, because the source may be moved from below.
    const Place place = source.root.place;
    const std::string key = content::foldCase(source.path);
    // A <template> may stand in either folder, a <scene> only under scenes. Of two sources with
    // the same key the first stays and the second is reported.
    if (source.root.tag != "template" && !(source.root.tag == "scene" && source.fragment))
        faults.add(place, fmt::format("<{}> cannot be the root here", source.root.tag));
    else if (const auto [old, isNew] = sources_.emplace(key, std::move(source)); !isNew)
        faults.add(place, fmt::format("\"{}\" is also defined in {}", old->second.path, *old->second.root.place.file));
}

const Source* Library::findTemplate(std::string_view path, Faults& faults) {
    const std::string key = content::foldCase(path);
    for (auto [file, end] = files_.equal_range(key); file != end; ++file) read(file->second, faults);
    if (!sources_.contains(key)) {
        // It may be one of many in another file of its folder.
        const std::string folder = folderOf(key);
        // Keys are sorted, so those of the folder and its subfolders lie together from here on.
        // For "kit/round" this reads "kit/buttons" but passes over "kit/old/panel", whose folder
        // differs.
        for (auto file = files_.lower_bound(folder); file != files_.end() && file->first.starts_with(folder); ++file)
            if (folderOf(file->first) == folder) read(file->second, faults);
    }
    const auto found = sources_.find(key);
    return found != sources_.end() && found->second.root.tag == "template" ? &found->second : nullptr;
}

const Source* Library::findScene(std::string_view name, Faults& faults) {
    const auto key = scenePaths_.find(name);
    if (key == scenePaths_.end()) return nullptr;
    for (auto [file, end] = files_.equal_range(key->second); file != end; ++file) read(file->second, faults);
    const auto found = sources_.find(key->second);
    return found != sources_.end() && found->second.root.tag == "scene" ? &found->second : nullptr;
}

List<const Source*> Library::readAll(Faults& faults) {
    for (auto& [key, file] : files_) read(file, faults);
    List<const Source*> all;
    for (const auto& [key, source] : sources_) all.add(&source);
    return all;
}

}  // namespace scenefile
