/*
 * Moves the characters' missions forward with the player's deeds and pays out the finished ones.
 * Reaching the maximum sets is_Gift, which claim requires and clears, so a mission pays once
 * although its count stays full. The records are those shared through DataLoader::MyLurraData and
 * are changed in place, then saved together.
 */
#include "social/museum/MuseumMissions.h"

#include <algorithm>
#include <array>

#include "core/DataLoader.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MissionCtrl.h"
#include "store/rewards/RewardPopup.h"
#include "store/rewards/Rewards.h"

namespace {

/// What each of `MissionCtrl::Prop` gives: an amount in a slot of the reward table's rows, or a row of the timed
/// rewards.
struct PropGoods {
    RewardSlot slot;
    int amount;
};

/// By `MissionCtrl::Prop`, from 1. An hour of unlimited energy is row 10 of the timed rewards.
constexpr std::array<PropGoods, 10> goodsOfProps = {{
    {RewardSlot::Energy, 1},
    {RewardSlot::LihgtBoom, 1},
    {RewardSlot::Magic, 1},
    {RewardSlot::Six, 1},
    {RewardSlot::SingleBoom, 1},
    {RewardSlot::Shuffle, 1},
    {RewardSlot::CRBoom, 1},
    {RewardSlot::SplitBoom, 1},
    {RewardSlot::Energy, 3},
    {RewardSlot::TimedReward, 10},
}};

// A full mission takes no more deeds, and a maximum of 0 marks the empty mission. The numbers of
// MissionDeed must match the types the server sends, as the two are compared directly. Only
// cleared pieces and made specials look at kind; for other deeds it is ignored, so breakStreaks
// can pass 0.
bool counts(const LurraInfo& character, MissionDeed deed, int kind) {
    if (character.Locked || character.Mission_max <= 0 || character.Mission_count >= character.Mission_max)
        return false;
    if (character.Mission_type != static_cast<int>(deed)) return false;
    switch (deed) {
    case MissionDeed::PieceCleared:
        return character.Mission == kind || character.Mission == MuseumMissions::anyColour;
    case MissionDeed::SpecialMade:
        return character.Mission == kind;
    default:
        return true;
    }
}

void save() {
    LurraInfoUtils().LurraSave(DataLoader::MyLurraData);
}

}  // namespace

void MuseumMissions::count(MissionDeed deed, int kind, int amount) {
    if (amount < 1) return;
    bool changed = false;
    for (const auto& character : DataLoader::MyLurraData) {
        if (!counts(*character, deed, kind)) continue;
        // Capped, so that the test for equality below cannot be jumped over: 18 of 20 and an
        // amount of 5 give 20.
        character->Mission_count = std::min(character->Mission_count + amount, character->Mission_max);
        if (character->Mission_count == character->Mission_max) character->is_Gift = true;
        changed = true;
    }
    if (changed) save();
}

void MuseumMissions::breakStreaks() {
    bool changed = false;
    for (const auto& character : DataLoader::MyLurraData) {
        // A completed streak is no longer counted, so a later loss does not take its gift away.
        if (!counts(*character, MissionDeed::WinStreak, 0) || character->Mission_count == 0) continue;
        character->Mission_count = 0;
        changed = true;
    }
    if (changed) save();
}

// is_Gift tells a finished mission from one already claimed. The maximum above 0 keeps out the
// twelfth character's easter egg gift, which belongs to no mission.
bool MuseumMissions::isFinished(const LurraInfo& character) {
    return !character.Locked && character.is_Gift && character.Mission_max > 0 &&
           character.Mission_count >= character.Mission_max;
}

RewardConfig MuseumMissions::rewardOf(const LurraInfo& character) {
    RewardConfig reward;
    reward.Reward.resize(static_cast<int>(RewardSlot::TimedReward) + 1);
    for (const int prop : {character.Prop1, character.Prop2, character.Prop3}) {
        if (prop < MissionCtrl::Heart1 || prop > MissionCtrl::Heart1hour) continue;
        const PropGoods& goods = goodsOfProps[prop - 1];
        int& slot = reward.Reward[static_cast<int>(goods.slot)];
        // Equal props add up, so Magic twice gives 2. The timed slot holds a row number and is set
        // instead: an hour of energy twice stays row 10 and does not become row 20.
        slot = goods.slot == RewardSlot::TimedReward ? goods.amount : slot + goods.amount;
    }
    return reward;
}

bool MuseumMissions::claim(LurraInfo& character) {
    if (!isFinished(character)) return false;
    // Cleared and saved before anything is given, so a second call finds the mission unfinished
    // and gives nothing.
    character.is_Gift = false;
    save();
    const RewardConfig reward = rewardOf(character);
    // A reward row grants no shuffles, and the pop-up shows none, so they are added here and saved with the rest.
    DataLoader::player.Shuffle += reward.amount(RewardSlot::Shuffle);
    const bool shows =
        std::ranges::any_of(Rewards::items(reward), [](const RewardItem& item) { return item.count > 0; });
    // A reward of shuffles alone leaves the pop-up nothing to show, so it is skipped and the
    // player is saved directly.
    if (shows)
        RewardPopup::give(reward, RewardSource::Museum);
    else
        Rewards::save();
    return true;
}
