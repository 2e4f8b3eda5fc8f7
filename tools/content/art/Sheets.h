#pragma once

#include <deque>
#include <pugixml.hpp>

#include "content/Workshop.h"
#include "content/art/Parameters.h"
#include "engine/assets/Sprite.h"

namespace baking {

/// One file of art.
struct Sheet {
    std::filesystem::path file;
    std::string text;
    pugi::xml_document document;
};

/// An element and the sheet it is written in.
struct SheetNode {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;

    Origin origin() const;
};

/// One sprite or alias, with its variant and repetition worked out.
struct SpriteRecipe {
    /// The `<sprite>` or `<alias>`, and the `<variant>` if there is one.
    SheetNode element, variant;
    Parameters parameters;
    /// Its attributes that are not parameters, with their braces filled.
    std::map<std::string, std::string> settings;

    Origin origin() const { return (variant.node ? variant : element).origin(); }
    std::string setting(const std::string& name) const;
    std::string path() const { return setting("atlas") + '/' + setting("name"); }
    bool isAlias() const { return settings.contains("of"); }

    Vec2 size() const;
    /// The part of the drawing's coordinates that the sprite shows; y is down.
    Rect view() const;
    glm::ivec2 bakedSize() const;
    /// Sets the name, and the size, pivot, border and scale where this recipe gives them.
    void describe(Sprite::Data& sprite) const;
};

/// All sheets under one folder.
class Sheets {
public:
    Sheets(const std::filesystem::path& folder, ContentReport& report);

    const std::vector<SpriteRecipe>& recipes() const { return recipes_; }
    /// By "Atlas/name", or by name within the atlas of `from`. Follows aliases. Throws if there is none.
    const SpriteRecipe& drawnRecipe(const std::string& name, const SpriteRecipe& from) const;
    /// A `<symbol>` or `<palette>`: that of the sheet `from`, or else the only one of that name.
    SheetNode shared(const std::string& tag, const std::string& name, const Sheet* from) const;
    void applyPalettes(std::string_view names, const Sheet* from, Parameters& parameters) const;

private:
    void load(const std::filesystem::path& file, ContentReport& report);
    void addRecipes(SheetNode element, ContentReport& report);
    void addRecipe(SheetNode element, SheetNode variant, const Parameters& repetition);

    std::deque<Sheet> sheets_;
    std::multimap<std::pair<std::string, std::string>, SheetNode> shared_;
    std::vector<SpriteRecipe> recipes_;
    std::map<std::string, std::size_t> byPath_;
};

/// What `<icon>`, and a sprite with an `icon`, pass on to a filter of the same name.
inline constexpr const char* iconColorOptions[] = {"hue", "saturation", "brightness", "tint"};

}  // namespace baking
