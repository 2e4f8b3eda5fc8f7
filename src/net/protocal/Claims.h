#pragma once

#include <functional>
#include <string>

#include "core/tables/RewardTables.h"
#include "engine/time/DateTime.h"

// Rewards that are granted only when the server has agreed. Any number may be in flight; one that is confirmed after
// the home scene is left is granted and saved without its display. `data` is the reward as "prop_count,prop_count".
namespace Protocal {

/// Mengxin: a newcomer's welcome gift, confirmed by a whole-record save. `welfareId` is its row; 0 for none.
void MengxinSaveOnlineData(const std::string& rewarddata, int welfareId);
/// Claims daily task `dailytasknum` with its reward `va`. One claim of a task is in flight at a time: false, and
/// nothing sent, while one is.
bool UploadDailyTask(const std::string& data, const std::string& taskname, int dailytasknum, const RewardConfig& va);
/// Claims day `SignDay` (from 1) of the seven-day sign-in, on the server's date `signedOn`, with its reward `ward`.
/// One at a time, as above.
bool UploadDailySign(const std::string& day, const std::string& data, int SignDay, const RewardConfig& ward,
                     DateTime signedOn);
/// Claims a region of furniture. Its yes also starts the room's first harvest, of tier `firstTier`. `settled` runs on
/// every outcome, a lost reply included.
void UploadAchievement(const std::string& data, const std::string& achievename, const RewardConfig& va, int roomId,
                       int firstTier, std::function<void()> settled);
/// Gengxin: the reward for having installed this version, if the server has one.
void GetGengxinReward();

}  // namespace Protocal
