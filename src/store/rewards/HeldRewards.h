#pragma once

#include <optional>
#include <string>

#include "store/rewards/RewardPopup.h"

// Rewards granted where they cannot be seen: what the server's copy brings in the frame that takes it, just before the
// home scene is loaded again, or while the opening comic covers the house. Each is granted and saved as usual, in that
// frame, and its showing is kept in the save until a home scene that can show it is up; there each is shown once, as
// its claim's own reward is shown, and nothing is granted again. A kill before it is shown shows it at the next launch,
// and a kill as it is shown shows it again at most.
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

/// A claim's late grant: while one lives, what is granted is held as under `Holding`, and goods that would fly in to
/// their counters are shown in the reward pop-up under `source`'s title instead, for a reward that comes unasked must
/// say what it is.
class Told {
public:
    explicit Told(RewardSource source);
    ~Told();
    Told(const Told&) = delete;
    Told& operator=(const Told&) = delete;

private:
    Holding holding_;
    std::optional<RewardSource> outer_;
};

/// A kind of claim's late grant that tells what came: `grant` under a `Told` of `source`.
///
///     const ClaimKind mails{"mail", heldRewards::told<grantMailLate, RewardSource::MailOrAchievement>};
template <auto grant, RewardSource source>
void told(const std::string& what, const Json& answer) {
    const Told telling(source);
    grant(what, answer);
}

bool isHolding();
/// Keeps `goods`, a reward string, to be shown in the way given.
void hold(Way way, const std::string& goods, RewardSource source);
/// How many wait to be shown.
int waiting();

}  // namespace heldRewards
