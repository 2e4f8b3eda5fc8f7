#pragma once

#include "content/Workshop.h"
#include "content/art/ContactSheet.h"

namespace baking {

struct BakedSprite {
    std::string atlas;
    std::filesystem::path sheet;
    LabelledPicture picture;
};

/// Turns art/ into pages and the sprite index. A faulty sprite is reported and left out; the rest is baked.
std::vector<BakedSprite> bakeArt(const Workshop& workshop, ContentReport& report);

}  // namespace baking
