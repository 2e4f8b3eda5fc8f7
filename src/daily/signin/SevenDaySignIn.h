#pragma once

#include "core/tables/RewardTables.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

/// The seven-day sign-in: seven cards, of which the next unclaimed one can be claimed once a server day. It sits on
/// its panel, "SignInObj": `home().signIn()`. The daily queue decides when it opens.
class SevenDaySignIn : public Component {
public:
    /// The panel, and its seven cards, day 1 first.
    Ref<Object> SignInObj;
    List<Ref<Object>> SevenDays;
    /// The claim button, inside "Draw", whose button is off while the panel closes.
    Ref<Object> SG;

    /// The day on offer, from 1, and its reward.
    int today = 0;
    RewardConfig ward;
    /// The panel has been opened in this scene.
    bool signed_ = false;

    /// Offers day `SignDay` + 1 (`SignDay` from 0). Once a scene: later calls only store the launch count.
    void SignInOpen(int SignDay);
    /// Its day stays due.
    void SignInClose();
    /// The claim button.
    void claim();

    /// After the server has confirmed day `day` (1 to 7), signed on `signedOn`: records it, grants `reward` and saves,
    /// in any scene. At home it also stamps the card and shows the reward.
    static void zheshiyige(int day, const RewardConfig& reward, DateTime signedOn);
    /// The reward of day `day` (1 to 7) as the table names it; null, with a warning, for a day or a reward it lacks.
    static const RewardConfig* rewardOfDay(int day);

private:
    void showRewards(Object& cell, int cellNumber, const SevenSign& row);
    int signDay_ = 0;
    int Day7Prop = 0;
};
