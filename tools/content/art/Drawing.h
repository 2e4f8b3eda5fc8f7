#pragma once

#include "content/art/Sheets.h"

namespace baking {

/// A sprite as plain SVG, but for its icons: each is a reference "icon:NAME@PIXELS" that the rasteriser fills in.
struct Drawing {
    std::string svg;
    glm::ivec2 pixels;
    struct Icon {
        std::string name;
        int pixels = 0;
        Origin origin;

        std::string reference() const { return fmt::format("\"icon:{}@{}\"", name, pixels); }
    };
    std::vector<Icon> icons;

    /// It is rendered this many times too large and scaled down.
    static constexpr int supersampling = 2;
};

/// A fault that already names its file and line.
class LocatedError : public Error {
public:
    LocatedError(const Origin& origin, std::string_view message)
        : Error(fmt::format("{}:{}: {}", origin.file.string(), origin.line, message)) {}
};

/// Expands symbols, parameters and shorthand. Throws `LocatedError`.
Drawing draw(const SpriteRecipe& recipe, const Sheets& sheets);

}  // namespace baking
