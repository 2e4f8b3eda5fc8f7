/*
 * Plays the game unaided, one glance at a time. Each public method hands travel() a condition, and
 * until it holds travel() lets act() do one small thing and then waits. act() closes a pop-up if
 * it can, and otherwise chooses by scene what to do at home or in a level. Apart from the goal and
 * the wish to play badly, no plan is kept between glances: the choice is made afresh from the
 * game's state, so the order of the tests decides it.
 */
#include "drive/journey/Traveller.h"

#include "core/DataLoader.h"
#include "drive/Levels.h"
#include "drive/Paths.h"
#include "drive/Story.h"
#include "drive/Targets.h"
#include "drive/bot/Bot.h"
#include "engine/base/Text.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DateTime.h"
#include "home/CameraMovement.h"
#include "home/energy/Energy.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/guides/OpeningComic.h"
#include "levelmap/LevelPopUp.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "story/tasks/TaskFlow.h"

namespace {

constexpr float glanceSeconds = 0.5f;
/// Glances at the screen without a level won or a task done: enough for dozens of lost tries.
constexpr int patience = 1000;
/// Longer than it takes for one more panel or guide to come by itself.
constexpr int glancesToSettle = 4;
// How far the clock jumps at one time; energy that is still short gets another jump at a later
// glance.
constexpr double secondsForEnergy = 3600;
/// It goes straight on from the win screen, except before every so many levels.
constexpr int levelsAnOuting = 3;
/// It replays a lost level sooner than have fewer coins than this.
constexpr int savings = 1500;

/// What closes each pop-up that comes unasked.
constexpr const char* dismissals[] = {
    "getProp//Take",
    "Host//Close",
    "lianwangtishi//OK",
    "FailConnect//OK",
    "TanChuangADS/Close",
    "Tenyuan/Close",
    "XianShi/Close",
    // The day's sign-in is the script's to claim: closed, it stays due.
    "SignInObj/Panel/Close",
    "alreadyGetDailyReward//Close",
    "chouJiangPanel/Close",
    "Jiuba(Clone)/Button/Close",
    "GourmetFestivalTanChuUI/Close",
    "norewardui//OK",
    // The guide to the tour dog opens the activity centre.
    "HDUI/Bcak/Close",
    "Comeback/backObj/Close",
    "HongBao(Clone)/Close/Button",
    "HongBao(Clone)/Open/Button",
};

const Player& player() {
    return DataLoader::player;
}

// While a scene loads, this and isInLevel() are both false, so act() does nothing beyond closing
// pop-ups.
bool isAtHome() {
    return !scenes::isLoading() && CameraMovement::mcamera;
}

bool isInLevel() {
    return !scenes::isLoading() && GameController::action;
}

bool storyHasScreen() {
    return home().EntireTaskIng || home().tasks().isPlaying();
}

// One affordable task anywhere in the open list is enough.
bool canAffordTask() {
    const auto isAffordable = [](int id) { return DataLoader::MyTaskDataMap.at(id).Star <= player().star; };
    return player().Mission.indexIf(isAffordable) >= 0;
}

/// False if no such object can be reached now.
bool tapIfReachable(Driver& game, std::string_view path) {
    // Several objects may match. The first with a point that can be tapped is taken, and the
    // others are passed by.
    for (const Ref<Object>& object : paths::all(path, paths::Among::Active))
        if (const std::optional<Vec2> point = pointer::tapPointOf(*object)) {
            game.tapAt(*point);
            return true;
        }
    return false;
}

}  // namespace

bool closeAnUnaskedPopUp(Driver& game) {
    // One tap a call, in the order of the table. What the tap changes is seen at the next glance.
    for (const char* button : dismissals)
        if (tapIfReachable(game, button)) return true;
    return false;
}

void Traveller::playUntil(std::function<bool()> enough) {
    // Kept in the object because actAtHome() and leaveWinScreen() ask it too.
    enough_ = std::move(enough);
    int quietGlances = 0;
    travel([&] {
        // The quiet glances must come in a row: after three, a single unsettled one starts the
        // count again from 0.
        quietGlances = enough_() && isSettledAtHome() ? quietGlances + 1 : 0;
        return quietGlances == glancesToSettle;
    });
}

void Traveller::loseALevel() {
    // Not cleared afterwards: this traveller goes on playing badly, so playing well takes a new
    // one.
    playsBadly_ = true;
    travel([this] { return game_.isShown("outofmove"); });
    game_.wait(1);
}

void Traveller::winThisLevel() {
    // Without this check, travel() would set out from home and open some level by itself.
    if (!isInLevel()) fail("no level is open to win");
    travel([] { return isInLevel() && controller().GameState == PlayState::WIN; });
}

void Traveller::travel(const std::function<bool()>& arrived) {
    // Rises by one with a level unlocked or a task done, which is what counts as getting on.
    const auto progress = [] { return player().Unlocklevel + player().CurMission.size(); };
    for (int glances = 0; !arrived(); ++glances) {
        // At half a second a glance, this is at least 500 seconds of waiting since the last
        // progress.
        if (glances == patience)
            fail("with seed {}, at level {} and after {} tasks, nothing leads on from {}. A finger reaches {}",
                 game_.options().seed, player().Unlocklevel, player().CurMission.size(), scenes::current(),
                 targets::whatCanBeTapped());
        const int before = progress();
        act();
        game_.wait(glanceSeconds);
        if (progress() > before) glances = 0;
    }
}

void Traveller::act() {
    // Before all else, and alone in its glance: the state that the tap leaves is judged at the
    // next one.
    if (closeAnUnaskedPopUp(game_)) return;
    if (isAtHome())
        actAtHome();
    else if (isInLevel())
        actInLevel();
}

void Traveller::actAtHome() {
    const bool isGuided = MapGuideCtrl::_guide->is_start;
    // From here on the first match wins: a hint or a running story comes before an open panel, a
    // panel before a guide's finger, and the map last.
    if (game_.isShown("TalkingUI/tips")) return game_.tapAt(screen::size() / 2.f);
    if (storyHasScreen()) return tapStoryOn(game_, false);
    // Nothing is tapped, and the wait in travel() lets the time pass.
    if (OpeningComic::isDue() || home().isClickLocked()) return;

    if (home().popUp().isPopup) {
        waitForEnergy();
        // Under a guide the booster button is tried first, and Play only if that cannot be
        // reached. Without a guide it is Play at once.
        if (!isGuided || !tryTap("Pop/Boom&HV")) tryTap("Play");
    } else if (home().MissionUI->active()) {
        tryTap(canAffordTask() ? "MissionUI//Content//Button" : "MissionBack/Close");
    } else if (game_.isShown("FingerMove(Clone)")) {
        game_.run("pinch 0.5");
    } else if (game_.isShown("FingerTouch(Clone)")) {
        game_.tapAt(targets::screenPosition(*game_.find("FingerTouch(Clone)")));
    } else if (canAffordTask()) {
        // Stars are spent before the next level is opened. With the goal reached, no guide and no
        // affordable task, nothing is tapped, which gives playUntil() its quiet glances.
        tryTap("bottomIcon/Mission");
    } else if (!enough_() || isGuided) {
        // A guide that points at the next level holds the screen until it is followed, even past the goal.
        tryTap("map");
    }
}

void Traveller::actInLevel() {
    // A level that has ended is either lost or treated as won.
    if (!levels::hasEnded())
        bot::play(game_, {.followsSolution = !playsBadly_, .playsBadly = playsBadly_});
    else if (controller().GameState == PlayState::LOST)
        answerLoss();
    else
        leaveWinScreen();
}

void Traveller::leaveWinScreen() {
    waitForEnergy();
    if (tryTap("Skip") || tryTap("RePlay/Next")) return;
    // With 12 unlocked it goes home, since 12 is a multiple of 3; with 13 or 14 it plays straight
    // on, unless the goal is reached.
    const bool goesHome = enough_() || player().Unlocklevel % levelsAnOuting == 0;
    // If the button it wants cannot be reached, the other one also leads off the screen.
    if (!tryTap(goesHome ? "Buttons/Back" : "Buttons/Next")) tryTap(goesHome ? "Buttons/Next" : "Buttons/Back");
}

void Traveller::answerLoss() {
    // When playing badly, the offer must stay untouched, because loseALevel() waits to see it.
    if (Timer::timer->is_playon || playsBadly_) return;
    if (game_.isShown("outofmove")) {
        // At a cost of 900 it pays from 2400 coins up, which keeps the 1500 of savings. With fewer
        // it closes the offer, and a later glance presses Restart.
        const bool canPay = parseInt(game_.text("PlayOn/Cost (1)")) + savings <= player().soap;
        tryTap(canPay ? "outofmove/PlayOn" : "outofmove/Close");
        return;
    }
    waitForEnergy();
    tryTap("RePlay/Restart");
}

void Traveller::waitForEnergy() {
    if (Energy::canStartLevel()) return;
    // Only the wall clock jumps; the second after it lets the game run on under the new time.
    wallclock::jump(secondsForEnergy);
    game_.wait(1);
}

bool Traveller::isSettledAtHome() {
    // The last test asks that the mission button can be tapped, so whatever covers it counts as
    // not settled.
    return isAtHome() && !storyHasScreen() && !canAffordTask() && !MapGuideCtrl::_guide->is_start &&
           !home().isClickLocked() && !home().MissionUI->active() && pointer::tapPointOf(*home().Missionbtn);
}

bool Traveller::tryTap(std::string_view path) {
    return tapIfReachable(game_, path);
}
