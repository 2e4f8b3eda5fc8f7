// The ways out of the win screen.

#include <utility>

#include "boosters/ReplayPage.h"
#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "events/bubbles/BubblePanel.h"
#include "events/milestones/MilestonePanel.h"
#include "net/protocal/UnlimitedEnergy.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "play/screen/PopUpHost.h"
#include "play/win/CoinCountUp.h"
#include "play/win/WinUI.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

/// Up to here "Next" starts the level without its page.
constexpr int lastLevelStartedAtOnce = 9;
constexpr int levelWithFreeEnergy = 2, freeEnergyMinutes = 30;

template <class T>
const T& anyOf(const List<T>& options) {
    // The list must not be empty, and the index is valid only because range leaves out its upper
    // bound.
    return options[rng::range(0, options.size())];
}

// Turns the pop-up host into the page of the next level while the scene of the won one is still
// loaded, so what belongs to the win must already be hidden by the caller.
void openLevelPage(int level) {
    Timer& screen = *Timer::timer;
    PopUpHost& host = screen.popUps();
    screen.replay().CheckPropuse();
    screen.replay().showNextLevel(level);
    host.showOnly(host.G03);
    panels::hide(host.pause);
    // The win screen let the host's dimmers go: the level's page dims the board itself.
    panels::open(host.G03, {.covers = {{host.PopUpUIBack}}, .plays = false});
    screen.isShowPP = true;
    screen.milestones().LiChengBeiOpen();
    if (const Ref<BubblePanel> bubbles = BubblePanel::current()) bubbles->ShowPaoPaoOpen();
    PlayGuideCtrl::_guide->nextLevelShown();
    screen.replay().CheckPropMapCount(true);
    host.comfirm->setActive(true);
    host.showCloseButton(false);
}

}  // namespace

// The argument is the level unlocked, one above the level won: 11 stands for a win of level 10.
// From 50 to 98 every third win counts, so 54 (won 53) gives true and 55 (won 54) false.
bool WinUI::hasInterstitial(int unlockedLevel) {
    const int won = unlockedLevel - 1;
    return isAnyOf(won, 10, 20, 30, 35, 40, 45, 100) || (won >= 50 && won <= 98 && (won - 50) % 3 == 0);
}

void WinUI::Next() {
    start(leave(&WinUI::gotonext));
}

void WinUI::Back() {
    start(leave(&WinUI::goHome));
}

void WinUI::Share() {
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::DoubleCoins);
}

void WinUI::ShowGuangGaoReward() {
    // The flag lets the bonus through once, however often the confirmation comes. The coins are
    // paid and saved before the screen is touched, so they count even if the player is already
    // leaving.
    if (std::exchange(Timer::timer->fenxiang, true)) return;
    const int coins = controller().GoldGet;
    controller().GoldGet += coins;
    DataLoader::player.soap += coins;
    PlayerUtils::playerSave(DataLoader::player);
    // The server's confirmation may come when the count-up has begun.
    if (is_finish) return;

    const Ref<Object> place = at("BadgePlace");
    showDoubleOffer(false);
    fenxiangSoap->setActive(true);
    fenxiangSoap->at<Text>("count")->text = toText(coins);
    // Mirrors the badge of the won coins about the place: with the place at x = 400 and the bonus
    // at 550, it goes to 250.
    showSoap()->setPosition(2.f * place->position() - fenxiangSoap->position());
}

// Runs the count-up and then the given exit. Taps before the buttons are out, or after one has
// been taken, end here, so an exit can't run twice.
Routine WinUI::leave(void (WinUI::*exit)()) {
    if (!is_end || is_finish) co_return;
    is_finish = true;
    Tips->setActive(false);

    // No wait lies between setting is_finish and this test, so a bonus either has its badge by now
    // and is merged, or comes too late to be shown.
    if (Timer::timer->fenxiang) {
        for (const Ref<Object>& badge : {showSoap(), fenxiangSoap})
            tween::moveTo(badge, at("BadgePlace")->position(), 0.5f);
        co_await waitSeconds(0.5f);
        fenxiangSoap->setActive(false);
        // The two badges have met, and one number replaces both: 30 and 30 become 60.
        Gold->text = toText(parseInt(Gold->text) + parseInt(fenxiangSoap->at<Text>("count")->text));
    }
    const float countUpSeconds = endAni();
    co_await waitSeconds(countUpSeconds);
    (this->*exit)();
}

float WinUI::endAni() {
    Star->at("Trial")->setActive(false);
    // Read back from the badge, so that the coins that fly match the number shown, with a merged
    // bonus included.
    controller().GoldGet = parseInt(Gold->text);
    return CoinCountUp{showSoap(), GameController::isMainLevel() ? Star : nullptr, firework}.run(controller().GoldGet);
}

void WinUI::gotonext() {
    // WinRewards::grant has already moved Unlocklevel on, so this is the level to play next. Its
    // row exists because chooseButtons hides "Next" once Unlocklevel is past the end of MyData.
    const int level = DataLoader::player.Unlocklevel;
    const Plat& row = *DataLoader::MyData[level - 1];
    sounds().Click();
    GameController::RuleName = anyOf(row.RuleList);
    // SceneList counts from 1 and SceneIndex from 0.
    GameController::SceneIndex = anyOf(row.SceneList) - 1;
    if (level == levelWithFreeEnergy)
        Protocal::GetJiInfiniteTime(freeEnergyMinutes, DataLoader::player.InfiniteHeartTime);

    if (level <= lastLevelStartedAtOnce) {
        Timer::timer->flow().NextLevel();
    } else {
        // Named after the level just won, one below the unlocked one.
        if (hasInterstitial(level)) MiliSdkUtil::CreateAd("xyg" + toText(level - 1));
        at("Celebration")->setActive(false);
        controller().NPC->setActive(false);
        openLevelPage(level);
    }
    Timer::timer->replay().MustUseTimeLimitMapProp();
}

void WinUI::goHome() {
    Timer::timer->flow().Home();
    // Unlocklevel 6 means that level 5 is the highest one won, which is the step this report
    // names.
    if (DataLoader::player.Unlocklevel == firstHomecoming) TaikingDataCtrl::GuideInfo("完成第5关 - 引导点击“返回”");
}
