/*
 * Measures whether a player could mix up the reward pictures: each sprite is read from its texture
 * page, reduced to a grid of colours and compared cell by cell with the coins and the stars.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/assets/PageFile.h"
#include "engine/assets/Sprite.h"
#include "store/rewards/RewardPictures.h"

namespace {

/// A picture sampled on a grid, as premultiplied red, green and blue from 0 to 1.
using Samples = std::vector<glm::vec3>;
constexpr int grid = 24;

Samples sample(const Sprite& sprite) {
    pagefile::Pixels page;
    pagefile::read(sprite.page().file, 0, page);
    Samples samples;
    for (int y = 0; y < grid; ++y)
        for (int x = 0; x < grid; ++x) {
            // The added half puts the point in the middle of its cell: 1/48 to 47/48 of the
            // sprite, never its far edge.
            const Vec2 at = (Vec2(x, y) + 0.5f) / static_cast<float>(grid);
            const glm::ivec2 texel = (sprite.uv().min + at * sprite.uv().size()) * Vec2(page.width, page.height);
            const std::uint32_t argb = page.values.at(texel.y * page.width + texel.x);
            samples.push_back(glm::vec3((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff) / 255.f);
        }
    return samples;
}

/// The share of the samples whose colours lie far apart.
float difference(const Samples& a, const Samples& b) {
    int apart = 0;
    // On one channel alone, 0.35 means a gap of at least 90 of 255.
    for (std::size_t i = 0; i < a.size(); ++i) apart += glm::length(a[i] - b[i]) > 0.35f;
    return static_cast<float>(apart) / static_cast<float>(a.size());
}

}  // namespace

TEST(RewardPictures, EveryGoodIsToldApartFromTheCoinsAndTheStars) {
    using enum RewardSlot;
    for (const RewardSlot currency : {Coins, Stars}) {
        const Samples paid = sample(RewardPictures::propsp(currency));
        for (const RewardSlot good :
             {Coins, Magic, Six, LihgtBoom, SingleBoom, CRBoom, SplitBoom, Energy, Stars, AddStep})
            if (good != currency) {
                // Of the 576 samples, at least 173 must differ.
                EXPECT_GT(difference(sample(RewardPictures::propsp(good)), paid), 0.3f)
                    << "good " << static_cast<int>(good) << " against " << static_cast<int>(currency);
            }
    }
}
