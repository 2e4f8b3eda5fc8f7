/*
 * Turns a good's id into its picture and puts it on prefab images. An id becomes a `RewardSlot`,
 * the slot a name in `slotPictures`, and the name a sprite under "Reward/". The flight, the pop-up
 * and the slots of a card all go through `dress`, so a good looks the same in each.
 */
#include "store/rewards/RewardPictures.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RewardPictures {
namespace {

/// In the order of `RewardSlot`.
constexpr std::array slotPictures = {"coins",   "magic",   "six",    "bombs", "hammer1", "hammer2",
                                     "hammer3", "shuffle", "energy", "star",  "steps",   "parcel"};

RewardSlot slotOf(PropId id) {
    using enum RewardSlot;
    // Indexed by the id's distance from `PropId::Coins`, so it must follow the order of the ids.
    // The second run of boosters is the timed ones: distance 1 and distance 10 both give the
    // `Magic` picture.
    constexpr std::array fromCoinsOn = {Coins,   Magic, Six, LihgtBoom, SingleBoom, CRBoom, SplitBoom, Energy,  Stars,
                                        AddStep, Magic, Six, LihgtBoom, SingleBoom, CRBoom, SplitBoom, AddStep, Energy};
    if (id < PropId::Coins || id > PropId::UnlimitedEnergy) return TimedReward;
    return fromCoinsOn.at(static_cast<int>(id) - static_cast<int>(PropId::Coins));
}

}  // namespace

Sprite propsp(RewardSlot slot) {
    return Sprite::load(std::string("Reward/") + slotPictures.at(static_cast<int>(slot)));
}

Sprite of(PropId id) {
    return propsp(slotOf(id));
}

Sprite ShopCoinIcon(int pile) {
    return Sprite::load("Store/pile" + toText(pile));
}

void dress(Object& image, RewardItem item) {
    image.require<Image>()->sprite = of(item.id);
    // Both marks are set either way, so an image dressed again loses the mark of its earlier good.
    image.at("Timer")->setActive(item.isTimedBooster());
    image.at("Infinite")->setActive(item.id == PropId::UnlimitedEnergy);
}

int fillSlots(Object& slots, std::string_view propData) {
    // Hidden first, so slots filled for an earlier bag do not show through when this one has fewer
    // goods.
    for (const Ref<Object>& slot : slots.children()) slot->setActive(false);
    int coins = 0, filled = 0;
    for (const RewardItem& item : Rewards::items(propData)) {
        if (item.id == PropId::Coins) {
            coins = item.count;
        } else if (filled < slots.childCount()) {
            Object& slot = *slots.child(filled++);
            slot.setActive(true);
            dress(*slot.at("Image"), item);
            slot.at<Text>("Text")->text =
                item.id == PropId::UnlimitedEnergy ? Rewards::ShowTiLiTime(item.count) : "x" + toText(item.count);
        } else {
            // With three slots and four goods besides coins, the fourth is only logged.
            logs::warn("the card shows {} goods, and has no room for more of \"{}\"", filled, propData);
        }
    }
    return coins;
}

}  // namespace RewardPictures
