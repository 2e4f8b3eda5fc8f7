#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace baking {

/// Where pictures go on one texture.
struct PageLayout {
    struct Place {
        std::size_t picture = 0;
        glm::ivec2 corner;
    };

    glm::ivec2 size;
    /// Free pixels around each picture.
    int gutter = 0;
    std::vector<Place> places;
};

/// Packs the pictures of one atlas. A large one gets a page of its own, so it is in memory only once it is shown.
std::vector<PageLayout> layOutPages(const std::vector<glm::ivec2>& sizes);

}  // namespace baking
