#pragma once

#include <string>

#include "store/rewards/RewardPopup.h"

// Rewards granted where they cannot be seen: what the server's copy brings in the frame that takes it, just before the
// home scene is loaded again, or while the opening comic covers the house. Each is granted and saved as usual, in that
// frame, and its showing is kept in the save until a home scene that can show it is up; there each is shown once, as
// its claim's own reward is shown, and nothing is granted again. A kill before it is shown shows it again at most.
namespace heldRewards {

/// How the reward would have been shown.
enum class Way {
    /// The pop-up, with a reward string's title.
    Popup,
    /// The pop-up, with a reward row's title.
    PopupRow,
    /// The goods of a reward string flying in to their counters.
    Flight,
    /// The same for the goods of a row.
    FlightRow,
};

/// While one lives, the pop-up and the flight grant and save as they would, and hold their showing.
class Holding {
public:
    Holding();
    ~Holding();
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
};

bool isHolding();
/// Keeps `goods`, a reward string, to be shown in the way given.
void hold(Way way, const std::string& goods, RewardSource source);
/// How many wait to be shown.
int waiting();

}  // namespace heldRewards
