/*
 * Turns a reward text such as "1003_5,1011_30" into a row of cells. `InsPaoPaoJiangLiPanel` splits
 * the text, `lookOf` finds the icon and badge by id, and `countText` words the count; here that
 * gives "x5", then "x1" with the timer badge.
 */
#include "events/centre/RewardStrip.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/Rewards.h"

namespace RewardStrip {
namespace {

using enum RewardSlot;
using Badge = PropLook::Badge;

// Ids are consecutive and the table's order is the mapping: 1001 is entry 0 and 1018 entry 17. A
// new look goes at the end, or the later ids shift.
constexpr int firstId = 1001;

/// From 1001 on.
constexpr std::array<PropLook, 18> looks = {{
    {Coins},
    {Magic},
    {Six},
    {LihgtBoom},
    {SingleBoom},
    {CRBoom},
    {SplitBoom},
    {Energy},
    {Stars},
    {AddStep},
    {Magic, Badge::Timer},
    {Six, Badge::Timer},
    {LihgtBoom, Badge::Timer},
    {SingleBoom, Badge::Timer},
    {CRBoom, Badge::Timer},
    {SplitBoom, Badge::Timer},
    {AddStep, Badge::Timer},
    {Energy, Badge::Infinite},
}};

}  // namespace

const PropLook* lookOf(std::string_view propId) {
    const auto id = tryParseInt(propId);
    if (!id || *id < firstId || *id >= firstId + static_cast<int>(looks.size())) return nullptr;
    return &looks[*id - firstId];
}

std::optional<std::string> countText(std::string_view propId, std::string_view count) {
    const PropLook* look = lookOf(propId);
    if (!look) return std::nullopt;
    // Returns before the count is parsed, so a timed booster's count is never checked.
    if (look->badge == Badge::Timer) return "x1";
    // The server writes the count; anything but a number would be drawn as it stands, of any length.
    const auto amount = tryParseInt(count);
    if (!amount) return std::nullopt;
    if (look->badge == Badge::Infinite) return Rewards::ShowTiLiTime(*amount);
    return "x" + toText(*amount);
}

void InsPaoPaoJiangLiPanel(std::string_view str, const Ref<Object>& father, const Ref<Object>& cell) {
    const Ref<Object> cellTemplate = cell ? cell : loadTemplate("events/paopaoPre");
    // The old cells go before the new ones are made, so `cell` must not be a child of `father`.
    // The loop walks a list of its own because destroying a child changes the parent's.
    const List<Ref<Object>> old = father->children();
    for (const Ref<Object>& child : old) destroyNow(child);
    for (const std::string& item : split(str, ',')) {
        const Ref<Object> shown = instantiate(cellTemplate, father);
        const auto separator = item.find('_');
        const std::string id = item.substr(0, separator);
        const PropLook* look = lookOf(id);
        if (look) {
            const auto text = countText(id, separator == std::string::npos ? "" : item.substr(separator + 1));
            // The separator needs its own test: a timed id alone, such as "1011", still gets "x1"
            // from `countText`.
            if (separator == std::string::npos || !text) {
                logs::warn("the reward \"{}\" has an item \"{}\" that is not a prop id and a count apart by \"_\"", str,
                           item);
            } else {
                shown->require<Image>()->sprite = RewardPictures::propsp(look->icon);
                shown->at<Text>("Num/Count")->text = *text;
                if (look->badge == PropLook::Badge::Timer) shown->at("Timer")->setActive(true);
                if (look->badge == PropLook::Badge::Infinite) shown->at("Infinite")->setActive(true);
            }
        }
        // Reached for unknown ids and faulty items too, so the number of cells matches the number
        // of items.
        shown->setActive(true);
    }
}

}  // namespace RewardStrip
