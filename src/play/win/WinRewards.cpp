/*
 * Applies a win to the player's record and to the events that run beside the levels. grant adds
 * the coins, pays the extras of a main level, and then lets SaveData record progress according to
 * the level's set, so the payments still see the old Unlocklevel and the unlocking comes after
 * them. The record is saved last, once every change is in it. The functions share
 * DataLoader::player and the event states in DataBaseLoad, which they change in place.
 */
#include "play/win/WinRewards.h"

#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "daily/comeback/ComebackPanel.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "events/lottery/ChouJiangActivity.h"
#include "home/CameraMovement.h"
#include "home/UnlockLevels.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Lottery.h"
#include "net/protocal/Paopao.h"
#include "net/protocal/Pintu.h"
#include "net/protocal/PointsReports.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/StoreKitMgr.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "play/GameController.h"
#include "social/museum/MuseumMissions.h"
#include "social/themerooms/ThemeRoomRecords.h"

namespace {

constexpr int barGlasses = 5;

constexpr int energyForAWin = 5;

/// Boosters given once, when their slot opens.
struct BoosterGift {
    int unlockedLevel;
    int guide;
    // Pointers to members of Player, so that one loop can raise whichever stocks a gift names.
    std::initializer_list<int Player::*> stocks;
};

const BoosterGift boosterGifts[] = {{19, 3, {&Player::Magic}}, {27, 5, {&Player::Six, &Player::AddStep}}};

void payMainLevel(Player& player, const Plat& level) {
    ActivityPaopaoInfo& bubbles = DataBaseLoad::_Paopaoinfo;
    // Raised before it is sent: a 9 goes out as 10, and after that the test stops further uploads.
    if (GameController::is_Paopao && bubbles.Level <= 9 && UnlockLevels::hasPassed(UnlockLevels::paopaolevel))
        Protocal::UploadActivityPaopao(++bubbles.Level);
    // The refill stops at the limit: 28 of 30 becomes 30, not 33. Level 1 gives none.
    if (level.Level != 1) player.energy = std::min(player.energy + energyForAWin, player.energy_limit);
    ++player.star;
    NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::wonLevelKey);
    DailyTaskCounts::CheckDailyTask(1, 1);
    ComebackPanel::ChangeReturnMissionState(1, 1);
    for (const MissionDeed deed : {MissionDeed::LevelWon, MissionDeed::StarEarned, MissionDeed::WinStreak})
        MuseumMissions::count(deed);
    if (Lottery::_chouJiangActivity) Protocal::PassLevelActivityChouJiang(Lottery::_chouJiangActivity->activityid);
}

void unlockAfter(Player& player, const Plat& level) {
    // Winning an earlier level again changes nothing: with 12 unlocked, a win of level 7 returns
    // here, and one of level 12 unlocks 13.
    if (player.Unlocklevel > level.Level) return;
    player.Unlocklevel = level.Level + 1;
    prefs::setInt(SaveKeys::PAOPAOTANCHU, 1);
    TaikingDataCtrl::setAccountLevel(player.Unlocklevel);
    VelloqSDkCtrl::UserLevelDataUpload(player.Unlocklevel);
}

void giveBoosters(Player& player) {
    for (const BoosterGift& gift : boosterGifts) {
        const std::string key = SaveKeys::numbered(SaveKeys::PropGUIDE_DATA, gift.guide);
        // Winning level 18 unlocks 19 and gives one Magic. Unlocklevel stays at 19 while older
        // levels are replayed, so the stored key is what keeps the gift from being repeated.
        if (player.Unlocklevel != gift.unlockedLevel || prefs::getInt(key) != 0) continue;
        prefs::setInt(key, 2);
        for (int Player::* stock : gift.stocks) ++(player.*stock);
    }
}

void reportWin(int level) {
    TaikingDataCtrl::PlayerMapWin(level);
    TaikingDataCtrl::MapWin(level);
    TaikingDataCtrl::PlayerMapNormalEnd(level);
    // Six or more in winsetp counts as "up". Without an action the win is reported as "down",
    // whatever winsetp holds.
    if (GameController::action && controller().winsetp > 5)
        TaikingDataCtrl::PlayerMapWinStepfiveup(level);
    else
        TaikingDataCtrl::PlayerMapWinStepfivedown(level);
}

void recordMainLevel(Player& player, const std::shared_ptr<Plat>& level) {
    reportWin(level->Level);
    DataLoader::MyData[level->Level - 1] = level;
    // Must come before giveBoosters, which compares the new Unlocklevel with the gifts.
    unlockAfter(player, *level);
    giveBoosters(player);
    if (level->Level == 1) {
        prefs::setInt(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, 1), 1);
        TaikingDataCtrl::PlayerNewFinish("关卡通关引导");
    }
}

/// The server hears of the level that was won, which the go-in noted, unless it had been won before.
void passJigsawLevel() {
    const int won = CameraMovement::FinishPintuLevel;
    // Set ahead of the test below, so it also holds for a level won before. With no offer loaded,
    // the win counts as new.
    Protocal::pintulevel = won;
    const auto& offer = ThemeRoomData::ZhuTiWuing;
    if (offer && offer->FinishLevel.contains(toText(won))) return;
    Protocal::UploadActivityPintu(toText(won), false);
    TaikingDataCtrl::PintuSuccess();
}

void SaveData(Player& player, const std::shared_ptr<Plat>& level) {
    Protocal::Sendjifensavepasslevel();
    if (level->Scene == Plat::mainSet) recordMainLevel(player, level);
    if (level->Scene == Plat::barSet) {
        ActivityBarInfo& bar = DataBaseLoad::_barinfo;
        // Stops at five: a win at 5 leaves it there, and 5 is sent again.
        bar.Level = std::min(bar.Level + 1, barGlasses);
        Protocal::UploadActivityBar(bar.Level);
        TaikingDataCtrl::JiubaSuccess();
    }
    if (level->Scene == Plat::jigsawSet) passJigsawLevel();
    // The local save doesn't depend on the network; only the online copy is skipped without one.
    PlayerUtils::playerSave(player);
    if (CameraMovement::CheckNetwork()) PlayerUtils::playerSaveOnline(player);
}

}  // namespace

void WinRewards::grant(int coins) {
    Player& player = DataLoader::player;
    player.soap += coins;
    if (GameController::isMainLevel()) payMainLevel(player, *PLayerInfo::MapPlayer);
    if (GameController::is_Pintu) Protocal::RecoverActivityPintu();
    SaveData(player, PLayerInfo::MapPlayer);
    // Tested after SaveData has unlocked the next level, so 31, 61 and 91 stand for wins of levels
    // 30, 60 and 90.
    if (isAnyOf(player.Unlocklevel, 31, 61, 91)) StoreKitMgr::GoToCommnet();
}
