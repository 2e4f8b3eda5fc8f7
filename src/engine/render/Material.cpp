/*
 * Keeps parameters in a list searched by exact name, and fills a material from text, item by item.
 */
#include "engine/render/Material.h"

#include "engine/base/Text.h"
#include "engine/scene/FieldText.h"

Vec4 Material::getVector(std::string_view name, Vec4 fallback) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.name == name) return parameter.value;
    return fallback;
}

void Material::setVector(std::string_view name, Vec4 value) {
    // Replacing in place keeps each name in the list once, so the first match in `getVector` is
    // the only one.
    const int index = parameters_.indexIf([&](const Parameter& parameter) { return parameter.name == name; });
    if (index >= 0)
        parameters_[index].value = value;
    else
        parameters_.add({std::string(name), value});
}

void parseField(Material& out, std::string_view text) {
    out = nullptr;
    for (std::string_view item : listItems(text, ';')) {
        const std::size_t equals = item.find('=');
        // An item without an equals sign names the sprite; if there are several, the last is
        // parsed over the others.
        if (equals == std::string_view::npos) {
            parseField(out.sprite, item);
            continue;
        }
        Vec4 value;
        parseField(value, item.substr(equals + 1));
        out.setVector(trim(item.substr(0, equals)), value);
    }
}
