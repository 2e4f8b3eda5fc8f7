/*
 * Applies an object's own attributes, such as its pose, anchors and size, from their text. Each
 * row in setters pairs a name with a function that parses the text and changes the object.
 * isObjectAttribute reads the same table to tell these names from component fields, so a new row
 * extends both. Several setters recognise short forms by how many numbers the text holds.
 */
#include "engine/scene/detail/ObjectAttributes.h"

#include "engine/scene/FieldText.h"
#include "engine/scene/Object.h"

namespace scenefile {
namespace {

template <class T>
T parsed(std::string_view text) {
    T value{};
    parseField(value, text);
    return value;
}

Rect parseAnchors(std::string_view text) {
    static const std::map<std::string_view, std::string_view> named = {
        {"center", ".5 .5"},         {"top", ".5 1"},
        {"bottom", ".5 0"},          {"left", "0 .5"},
        {"right", "1 .5"},           {"top-left", "0 1"},
        {"top-right", "1 1"},        {"bottom-left", "0 0"},
        {"bottom-right", "1 0"},     {"stretch", "0 0 1 1"},
        {"stretch-top", "0 1 1 1"},  {"stretch-bottom", "0 0 1 0"},
        {"stretch-left", "0 0 0 1"}, {"stretch-right", "1 0 1 1"},
        {"stretch-x", "0 .5 1 .5"},  {"stretch-y", ".5 0 .5 1"}};
    if (const auto found = named.find(text); found != named.end()) text = found->second;
    // Any count but four is read as one point for both corners: "top-left" becomes "0 1" and gives
    // (0, 1) twice, while "stretch-top" gives (0, 1) and (1, 1).
    if (parseNumbers(text).size() != 4) return {parsed<Vec2>(text), parsed<Vec2>(text)};
    const auto corners = parsed<Vec4>(text);
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

void setAnchor(Object& object, std::string_view text) {
    const Rect anchors = parseAnchors(text);
    object.setAnchors(anchors.min, anchors.max);
}

void setPosition(Object& object, std::string_view text) {
    const auto position = parsed<Vec3>(text);
    // A lone number goes in as x and y only, so it does not also set a depth.
    if (parseNumbers(text).size() == 1)
        object.setLocalPosition(Vec2(position));
    else
        object.setLocalPosition(position);
}

void setDepth(Object& object, std::string_view text) {
    // Keeps x and y. As z follows pos in the table, pos "1 2" and z "5" end as (1, 2, 5).
    object.setLocalPosition(Vec3(Vec2(object.localPosition()), parsed<float>(text)));
}

void setRotation(Object& object, std::string_view text) {
    // One number is a turn about z: "90" gives (0, 0, 90).
    object.setLocalRotation(parseNumbers(text).size() == 1 ? Vec3(0, 0, parsed<float>(text)) : parsed<Vec3>(text));
}

void setScale(Object& object, std::string_view text) {
    // Two numbers leave z at 1: "2 3" gives (2, 3, 1).
    object.setLocalScale(parseNumbers(text).size() == 2 ? Vec3(parsed<Vec2>(text), 1) : parsed<Vec3>(text));
}

void setMargins(Object& object, std::string_view text) {
    // Two numbers repeat: "8 4" gives 8, 4, 8, 4.
    const Rect gaps = parseAnchors(text);
    object.setMargins(gaps.min.x, gaps.min.y, gaps.max.x, gaps.max.y);
}

struct Setter {
    std::string_view name;
    void (*apply)(Object&, std::string_view);
};

// In the order in which they are applied, whatever their order in the file.
constexpr Setter setters[] = {
    {"tag", [](Object& object, std::string_view text) { object.tag = text; }},
    {"layer", [](Object& object, std::string_view text) { object.layer = text; }},
    {"active", [](Object& object, std::string_view text) { object.setActive(parsed<bool>(text)); }},
    {"pos", setPosition},
    {"z", setDepth},
    {"rot", setRotation},
    {"scale", setScale},
    {"anchor", setAnchor},
    {"pivot", [](Object& object, std::string_view text) { object.setPivot(parseAnchors(text).center()); }},
    {"size", [](Object& object, std::string_view text) { object.setSize(parsed<Vec2>(text)); }},
    {"margin", setMargins},
};

}  // namespace

bool isObjectAttribute(std::string_view name) {
    // These two have no setter: expansion takes the name into the outline, and Builder files the
    // ids.
    return name == "name" || name == "id" || std::ranges::find(setters, name, &Setter::name) != std::end(setters);
}

void applyObjectAttributes(Object& object, const List<Attribute>& attributes, Faults& faults) {
    // Each attribute is attempted separately, and those with no setter, such as id, are passed
    // over.
    for (const Setter& setter : setters)
        for (const Attribute& attribute : attributes)
            if (attribute.name == setter.name)
                faults.attempt(attribute.place, attribute.name, [&] { setter.apply(object, attribute.value); });
}

}  // namespace scenefile
