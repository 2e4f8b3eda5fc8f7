#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

namespace scenefile {

/// A place in a file, for messages.
struct Place {
    const std::string* file = nullptr;
    int line = 0;
};

/// The faults met while loading, each as "file:line: what", without repeats.
class Faults {
public:
    void add(Place place, std::string_view what);
    /// Runs one step of a load; what it throws becomes a fault about `subject`.
    template <class Step>
    void attempt(Place place, std::string_view subject, Step step) {
        try {
            step();
        } catch (const Error& failure) {
            add(place, fmt::format("{}: {}", subject, failure.what()));
        }
    }
    const List<std::string>& all() const { return lines_; }

private:
    List<std::string> lines_;
};

struct Attribute {
    std::string name, value;
    Place place;
};

/// An XML element as written.
struct Element {
    std::string tag;
    List<Attribute> attributes;
    List<Element> children;
    Place place;

    const Attribute* attribute(std::string_view name) const;
};

/// The root <scene> or <template> of one file, or one template of a <templates> file.
struct Source {
    /// As written, without the extension: "kit/Button".
    std::string path;
    Element root;
    /// Under content/scenes, where a template may refer to the scene around it.
    bool fragment = false;

    std::string name() const { return path.substr(path.rfind('/') + 1); }
};

/// All scene and template files. Each is read when it is first asked for.
class Library {
public:
    static Library& instance();

    const Source* findTemplate(std::string_view path, Faults& faults);
    const Source* findScene(std::string_view name, Faults& faults);
    bool hasScene(std::string_view name) const { return scenePaths_.contains(name); }
    List<const Source*> readAll(Faults& faults);

    static std::optional<Element> parse(std::string file, std::string_view xml, Faults& faults);

private:
    struct File {
        std::string location, path;
        bool fragment = false;
        bool read = false;
    };

    Library();
    void read(File& file, Faults& faults);
    void add(Source source, Faults& faults);

    /// Keyed by the path in lower case.
    std::multimap<std::string, File> files_;
    std::map<std::string, Source> sources_;
    std::map<std::string, std::string, std::less<>> scenePaths_;
};

}  // namespace scenefile
