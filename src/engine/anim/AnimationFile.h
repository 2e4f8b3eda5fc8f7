#pragma once

#include <filesystem>
#include <functional>
#include <pugixml.hpp>

#include "engine/anim/Clip.h"
#include "engine/scene/FieldText.h"

/// A parsed file of clips or a rig. A fault in one element is logged with its line, and the others are still read.
class AnimationFile {
public:
    /// Finds the clip that a `like` attribute names, or throws.
    using Lookup = std::function<const Clip&(std::string_view)>;

    /// Throws if the text is not XML with that root element.
    AnimationFile(std::string name, std::string text, std::string_view rootName);

    /// The names, without folder and extension, of the files under a content folder.
    static List<std::string> namesIn(std::string_view folder);
    static std::filesystem::path pathOf(std::string_view folder, std::string_view name);

    pugi::xml_node root() const { return document_.document_element(); }
    void attempt(pugi::xml_node node, const std::function<void()>& read) const;
    /// `accept` sees each new track and may throw to refuse it.
    Clip readClip(pugi::xml_node node, const Lookup& lookup,
                  const std::function<void(const Track&)>& accept = {}) const;

private:
    std::string name_, text_;
    pugi::xml_document document_;
};

/// Throws if the element has any other attribute.
void allowAttributes(pugi::xml_node node, std::initializer_list<std::string_view> names);

/// Leaves `out` alone if there is no such attribute.
template <class T>
void readAttribute(pugi::xml_node node, const char* name, T& out) {
    if (const pugi::xml_attribute attribute = node.attribute(name)) parseField(out, attribute.value());
}
