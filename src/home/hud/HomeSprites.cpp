/*
 * Loads the sprites that home panels look up by index. The tables fix the order, and `SetSprite`
 * turns each one into a list of the same length, so a position in a table is the index that
 * callers use. Inserting or removing a row shifts every picture after it.
 */
#include "home/hud/HomeSprites.h"

#include "engine/scene/Fields.h"

COMPONENT(HomeSprites) {}

namespace {

/// An atlas and a sprite in it. Most live in the home HUD's atlas.
struct Picture {
    // Name and atlas join into one path: `{"35", "Jewels"}` loads "Jewels/35", and a picture
    // without an atlas comes from "MainSceneTop".
    std::string_view name;
    std::string_view atlas = "MainSceneTop";
};

// Named because the reward and booster tables share them; a change here shows in both.
constexpr Picture magic{"35", "Jewels"}, six{"36", "Jewels"}, bombs{"1_0004_Layer-761"}, steps{"Layer 1252", "UI1"};
constexpr Picture coins{"shop1_0006_Layer-762"}, energy{"shop1_0008_Layer-665"};

constexpr Picture friendHeads[] = {
    {"Group 14397"}, {"Group 14398"}, {"Group 14399"}, {"Group 14400"}, {"Group 14401"},
    {"Group 14402"}, {"Group 14403"}, {"Group 14404"}, {"Group 14405"}, {"Group 14406"},
    {"Group 14407"}, {"Group 14408"}, {"Layer 812"},   {"Layer 812-1"}, {"Layer 815"},
};
constexpr Picture days[] = {{"oneday"}, {"twoday"}, {"threeday"}, {"fourday"}, {"fiveday"}, {"sixday"}, {"sevenday"}};
// Counted from 0, slots 7 and 8 both show energy. The repeat is needed to keep the slots after
// them in place.
constexpr Picture rewards[] = {
    coins,
    magic,
    six,
    bombs,
    {"shop1_0000_Layer-665"},
    {"shop1_0002_Layer-663"},
    {"shop1_0001_Layer-664"},
    energy,
    energy,
    {"shop1_0005_Layer-763"},
    steps,
    {"duihuanzhou", "3yuehuodong"},
};
constexpr Picture harvest[] = {{"tier1", "ShouCai"}, {"tier2", "ShouCai"}, {"tier3", "ShouCai"}, {"tier4", "ShouCai"},
                               {"tier5", "ShouCai"}, {"tier6", "ShouCai"}, {"tier7", "ShouCai"}};
constexpr Picture coinPacks[] = {{"shop1 copy"},       {"shop2 copy"},     {"shop3 copy 2"},
                                 {"shopLayer 1777-1"}, {"shopLayer 1777"}, {"shopLayer 1776"}};
constexpr Picture boosters[] = {magic, six, bombs, steps};

/// None, with a logged error, for a name that the art lacks.
Sprite pictureOf(const Picture& picture) {
    return Sprite::load(fmt::format("{}/{}", picture.atlas, picture.name));
}

template <std::size_t N>
List<Sprite> findAll(const Picture (&pictures)[N]) {
    // A sprite that fails to load is still added, so the entries behind it keep their index.
    List<Sprite> found;
    for (const Picture& picture : pictures) found.add(pictureOf(picture));
    return found;
}

}  // namespace

void HomeSprites::SetSprite() {
    FriendHead = findAll(friendHeads);
    sevendays = findAll(days);
    propsp = findAll(rewards);
    ChengJuShouCaiJLImage = findAll(harvest);
    ShopCoinIcon = findAll(coinPacks);
    DaoJuImage = findAll(boosters);
    LSclose = pictureOf({"Group 11"});
    FSclose = pictureOf({"x555"});
}
