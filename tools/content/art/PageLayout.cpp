#include "content/art/PageLayout.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace baking {
namespace {

/// The renderer also samples pages at a quarter of their size: a whole texel of that must lie between two sprites.
constexpr int gutter = 4;
/// A page is loaded whole, so small ones keep down what a scene holds and never shows.
constexpr int largestSide = 1024, largestSharedArea = 512 * 512;

bool pack(std::vector<stbrp_rect>& boxes, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, std::min(2 * width, largestSide), nodes.data(), width);
    return stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

/// Takes the first boxes out of `waiting`, for as long as they fit: what is written together is mostly seen together.
PageLayout fillPage(std::vector<stbrp_rect>& waiting) {
    std::vector<stbrp_rect> boxes;
    for (const stbrp_rect& box : waiting) {
        boxes.push_back(box);
        if (pack(boxes, largestSide)) continue;
        boxes.pop_back();
        break;
    }
    waiting.erase(waiting.begin(), waiting.begin() + std::ssize(boxes));

    for (int width = 128; !pack(boxes, width);) width *= 2;
    PageLayout page{.gutter = gutter};
    for (const stbrp_rect& box : boxes) {
        page.places.push_back({static_cast<std::size_t>(box.id), glm::ivec2(box.x, box.y) + gutter});
        page.size = glm::max(page.size, glm::ivec2(box.x + box.w, box.y + box.h));
    }
    return page;
}

}  // namespace

std::vector<PageLayout> layOutPages(const std::vector<glm::ivec2>& sizes) {
    std::vector<PageLayout> pages;
    std::vector<stbrp_rect> boxes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const glm::ivec2 padded = (sizes[i] + gutter - 1) / gutter * gutter + 2 * gutter;
        if (sizes[i].x * sizes[i].y > largestSharedArea || std::max(padded.x, padded.y) > largestSide)
            pages.push_back({sizes[i], 0, {{i}}});
        else
            boxes.push_back({.id = static_cast<int>(i), .w = padded.x, .h = padded.y});
    }
    while (!boxes.empty()) pages.push_back(fillPage(boxes));
    return pages;
}

}  // namespace baking
