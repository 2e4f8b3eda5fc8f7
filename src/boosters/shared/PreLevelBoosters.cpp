/*
 * Holds the table of boosters chosen before a level, with their stock and their sale for coins.
 * Each row points at its own flag in `BoosterChoice`, so callers can loop over the rows instead of
 * naming each flag. Stock and coins are those of `DataLoader::player`.
 */
#include "boosters/shared/PreLevelBoosters.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "daily/comeback/ComebackPanel.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/analytics/TaikingDataCtrl.h"

// Returns a filtered copy and leaves the original choice as it was.
BoosterChoice BoosterChoice::stillOwned() const {
    BoosterChoice owned;
    for (const PreLevelBooster& booster : PreLevelBooster::all())
        owned.*booster.chosen = this->*booster.chosen && booster.owned() > 0;
    return owned;
}

// The position in this table is not the `type`: the first row has type 3, so look a type up with
// `ofType`. The array is static, so pointers and references to its rows stay valid.
const std::array<PreLevelBooster, 4>& PreLevelBooster::all() {
    using enum GuanggaoRewardType;
    // clang-format off
    static const std::array<PreLevelBooster, 4> boosters = {{
        {BoosterKind::BoomHv,  3, &BoosterChoice::Is_PopBoomAndHV, "Boom&HV", "多重炸弹", "prelevel/bomb",  10, 11, 0,                          588, 1600},
        {BoosterKind::Magic,   1, &BoosterChoice::Is_PopMagic,     "Magic",   "五消魔法", "prelevel/magic", 19, 19, int(Guanggaowuxiao),       288, 800},
        {BoosterKind::Six,     2, &BoosterChoice::Is_PopSix,       "Six",     "六消魔法", "prelevel/six",   27, 27, int(Guanggaoliuxiao),       388, 1000},
        {BoosterKind::AddStep, 4, &BoosterChoice::Is_PopAddStep,   "AddStep", "加三步",   "prelevel/steps", 27, 27, int(Guanggaojiasanbu),      388, 0},
    }};
    // clang-format on
    return boosters;
}

const PreLevelBooster* PreLevelBooster::ofType(int type) {
    for (const PreLevelBooster& booster : all())
        if (booster.type == type) return &booster;
    return nullptr;
}

int PreLevelBooster::owned() const {
    return boosterStock::total(DataLoader::player, kind);
}

bool PreLevelBooster::buy(int cost, int count) const {
    Player& player = DataLoader::player;
    // A price of 588 is met by exactly 588 coins, which leaves 0; with 587 the method returns
    // before anything is changed.
    if (player.soap < cost) return false;
    player.soap -= cost;
    boosterStock::permanent(player, kind) += count;
    sounds().BuyProp01();
    ComebackPanel::ChangeReturnMissionState(4, cost);
    TaikingDataCtrl::GoldCost(name, count);
    // Saving comes after both changes, so the coins spent and the boosters gained are stored
    // together.
    PlayerUtils::playerSave(player);
    return true;
}
