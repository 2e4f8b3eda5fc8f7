#pragma once

#include <string>

struct PayInfo;

/// The analytics: one operation for each fact of the game. Until the launch has started them they do nothing.
namespace TaikingDataCtrl {

using Words = const std::string&;

// Main levels.

void StartMap(int level);
void MapWin(int level);
void MapLost(int level, Words info);
void PlayerStartMap(int level);
/// Once for each level.
void PlayerUnlockMap(int level);
void PlayerMapWin(int level);
void PlayerMapNormalEnd(int level);
void PlayerMapLost(int level);
/// The player gave up.
void PlayerMapIllegalEnd(int level);
/// Won with at most five steps left, and with more.
void PlayerMapWinStepfivedown(int level);
void PlayerMapWinStepfiveup(int level);
/// The board was reshuffled.
void RegroupInfo(int level);
/// Tells the player's account how far they have come.
void setAccountLevel(int level);

// Boosters.

void PropUse(Words data);
void PropUseMap(int level);
/// Sets "FIRSTUSEPROP", which the caller tests.
void PlayerFirstuseprop(int level);
/// A bought booster, by name. Booster purchases report the coins they cost through `GoldCost` instead, so nothing
/// calls this.
void BuyProp(Words data);

// The bar (jiuba), jigsaw (pintu) and bubble (paopao) activities. Jinru: entered.

void PlayerStartJiubaMap(int level);
void PlayerMapJiubaLost(int level);
void PlayerMapJiubaAddChance();
/// Nothing calls this: coins spent on bar chances report through `GoldCost`, with the reason and the cost.
void JiubaChanceGoldCost();
void JiubaJinru();
void JiubaSuccess();
void PintuInfo();
void PintuJinruInfo(int level);
void PintuFailInfo(int level);
void PintuSuccess();
void PintuSkinGet(Words name);
void PintuChanceInfo();
void PaoPaogetreward(int level);

// Sign-in, tasks and the questionnaire.

void PlayerDailySign(Words date);
void DailySevenSign(int day);
void PlayerNewDailySign(Words date);
void DailyNewSign(int day);
void DailyTaskFinish(Words data);
/// For a finished story task. The story's milestones report through `GuideInfo` instead, so nothing calls this.
void MainMission(Words data);
void PlayerQuestionOpen(Words date);
void PlayerQuestionSend(Words date);

// Guides, spending and sharing.

void PlayerNewFinish(Words data);
/// These two send each name once ever; the preference of that name remembers it. Mengxin: a newcomer.
void GuideInfo(Words name);
void MengxinInfo(Words name);
/// `data` is what the coins went on. The maker's statistics always hear of it.
void GoldCost(Words data, int cost);
void StarCost(Words data);
/// For coins bought. Every purchase already reports through `PaySuccess`, so nothing calls this.
void UserBuySoap(Words Soap);
void WeiXinShare();

// Payments.

void PayMap(int level);
void FristPayMap(int level);
void PayBefore(const PayInfo& info);
/// The maker's statistics always hear of it.
void PaySuccess(const PayInfo& info);
void PaySuccess(Words CPOrderId);
/// These two are sent even before the analytics have started. `price` is in hundredths.
void IosPaySuccessEnevt(Words shortName, int level);
void PaySuccess(Words Transactionid, Words price, Words currency);

}  // namespace TaikingDataCtrl
