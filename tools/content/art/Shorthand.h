#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace baking {

/// Turns the short forms of gradients, colours and filters into SVG, and gathers the definitions they need.
class Shorthand {
public:
    /// The value for a `fill`, a `stroke` or a colour attribute. Plain SVG comes back unchanged.
    std::string paint(std::string_view text);
    /// The value for a `filter` attribute. `extent` covers the element; the tighter it is, the faster the bake.
    std::string filter(std::string_view text, Rect extent);

    std::string definitions() const;

private:
    std::string define(std::string_view tag, const std::string& attributesAndBody);

    std::map<std::string, std::string> definitions_;
};

}  // namespace baking
