#pragma once

#include <string_view>

#include "core/tables/RewardTables.h"
#include "engine/scene/Object.h"

// A reward drawn as a row of small cells: an icon, a count and, for timed goods, a badge. It grants nothing.
namespace RewardStrip {

/// How a prop id looks in a cell.
struct PropLook {
    enum class Badge { None, Timer, Infinite };

    /// The icon, an index of the reward pictures (`RewardPictures::propsp`): energy is 8, and 7 is never used.
    RewardSlot icon;
    Badge badge = Badge::None;
};

/// The id-to-icon table shared by every panel that draws goods in cells of its own: 1001 to 1010 their own goods,
/// the timed boosters 1011 to 1017 the lasting ones, 1018 (unlimited energy) energy. Null for any other id.
const PropLook* lookOf(std::string_view propId);

/// What a cell says under its icon: "x" and the count; "x1" for a timed booster, whose count is its minutes; the
/// duration for unlimited energy. A count that is no number, where it is shown, gives nothing.
std::optional<std::string> countText(std::string_view propId, std::string_view count);

/// InsPaoPaoJiangLiPanel: replaces the children of `father` by one cell for each item of `str`, in its order, made
/// from `cell` (by default the template "events/paopaoPre": its own image the icon, "Num/Count" the count, hidden
/// badges "Timer" and "Infinite"). An id outside the table, "" among them, keeps the template's look; so does an item
/// without "_", or a 1018 count that is no number, with a warning. The parent's layout places the cells.
void InsPaoPaoJiangLiPanel(std::string_view str, const Ref<Object>& father, const Ref<Object>& cell = {});

}  // namespace RewardStrip
