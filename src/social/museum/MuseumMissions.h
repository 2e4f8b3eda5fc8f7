#pragma once

#include "core/tables/RewardTables.h"

struct LurraInfo;

/// What a museum mission counts: the `Type` of a mission of the server's list.
enum class MissionDeed {
    LevelWon = 1,
    BoosterUsed,
    /// Of the colour that the mission's `MissionType` names, or of any colour for `anyColour`.
    PieceCleared,
    StarEarned,
    AdvertWatched,
    /// Of the kind that the mission's `MissionType` names: `bomb` or `colourClearer`.
    SpecialMade,
    Shared,
    TaskDone,
    /// Levels won in a row; a lost level starts it again.
    WinStreak,
};

/// The progress and the pay of the museum's daily missions. A mission counts its deeds up to its target, and then its
/// character carries a gift until a tap collects the mission's props; the next day's draw replaces it either way.
namespace MuseumMissions {

constexpr int anyColour = 9;
constexpr int bomb = 1, colourClearer = 2;

/// Adds `amount` to the mission of every unlocked character that counts this deed (of this kind), up to its target,
/// and saves the characters if any changed.
void count(MissionDeed deed, int kind = 0, int amount = 1);
/// A lost level: the streaks not yet finished start again.
void breakStreaks();
/// The target is reached and the props are not yet collected.
bool isFinished(const LurraInfo& character);
/// The goods of a character's props.
RewardConfig rewardOf(const LurraInfo& character);
/// Collects a finished mission's props once: grants and saves them with the characters, and shows them where the
/// scene has a reward pop-up. False, and nothing paid, for any other mission.
bool claim(LurraInfo& character);

}  // namespace MuseumMissions
