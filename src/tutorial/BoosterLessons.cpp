// The booster lessons of PlayGuideCtrl.

#include "board/spawn/PieceBuilder.h"
#include "boosters/BarBoosters.h"
#include "core/DataLoader.h"
#include "core/player/SaveKeys.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "match/SwapInput.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

/// What a lesson's saved key says.
constexpr int lessonDone = 1, lessonRunning = 2;

// The level whose page gives and teaches the multi-bomb. It is compared with the highest unlocked
// level, not with the level being played.
constexpr int multiBombLevel = 10;

/// Only the small hammer is taught; the levels of the others just give theirs.
constexpr int taughtHammer = BarBooster::smallHammer;

std::string keyOf(int lesson) {
    return SaveKeys::numbered(SaveKeys::PropGUIDE_DATA, lesson);
}

}  // namespace

GridPos PlayGuideCtrl::hammerTarget(int type) {
    return {4, type == BarBooster::crossHammer ? 3 : 4};
}

// Refills TipsList on each call, so the steps may index it up to `rows` - 1 after a true result.
bool PlayGuideCtrl::loadTips(int lesson, int rows) {
    TipsList = GuideTips::GetPropTipsInfo(lesson);
    if (TipsList.size() < rows) logs::warn("Booster lesson {} is skipped: it needs {} tips", lesson, rows);
    return TipsList.size() >= rows;
}

void PlayGuideCtrl::offerHammerLesson() {
    const BarBooster& hammer = BarBooster::ofType(taughtHammer);
    // Only a finished lesson is refused; one that was broken off while running is offered again.
    if (lessonLevel() != hammer.firstLevel || prefs::getInt(keyOf(hammer.lesson)) == lessonDone) return;
    // Without a hammer, or anything to strike, the lesson could never end.
    if (hammer.stock() > 0 && liveBoard().jewelAt(hammerTarget(taughtHammer))) StartMapPropGuide(taughtHammer);
}

// The first step: play stops and only the hammer's button can be tapped. The tap leads through
// hammerPicked to the second step.
void PlayGuideCtrl::StartMapPropGuide(int type) {
    if (!loadTips(BarBooster::ofType(type).lesson, tipsOfHammer)) return;
    is_start = true;
    setPlayRunning(false);
    lockButtons();
    showTipAboveBoard(TipsList[0]);
    pointAt(hammerButton(type));
    // Has to follow lockButtons, so that the lock does not take this button too.
    hammerButton(type)->require<Button>()->setEnabled(true);
}

// Outside a lesson the hammer is picked up without any guide.
void PlayGuideCtrl::hammerPicked(int type) {
    if (is_start) StartMapPropUseGuide(type);
}

// The second step: play resumes, but only the target square is marked and open to the player. It
// loads the tips again, as it shows the second row.
void PlayGuideCtrl::StartMapPropUseGuide(int type) {
    const int lesson = BarBooster::ofType(type).lesson;
    if (!loadTips(lesson, tipsOfHammer)) return;
    is_start = true;
    // Tells hammerStruck which lesson to close.
    armedHammer_ = type;
    controller().setEnabled(true);
    lockButtons();
    for (const Ref<Object>& arrow : ArrowList) destroy(arrow);

    showTipAboveBoard(TipsList[1]);
    IniJewelmark(hammerTarget(type), JewelMarkType::One);
    // The same square as the mark, (4, 4) for the small hammer, so what the player sees lit is
    // what can be struck.
    PieceBuilder::LimitMove(hammerTarget(type));
    prefs::setInt(keyOf(lesson), lessonRunning);
}

void PlayGuideCtrl::hammerStruck() {
    if (!holdsHammer()) return;
    // Looked up before PropGuideEnd, which sets armedHammer_ back to 0.
    const BarBooster& hammer = BarBooster::ofType(armedHammer_);
    PropGuideEnd(hammer.lesson);
    TaikingDataCtrl::PlayerNewFinish(hammer.lessonName);
}

// Undoes what the two steps set: the armed hammer, the stopped play, the locked buttons and the
// limit on input. The key is saved as done before GotoNext moves the guide on.
void PlayGuideCtrl::PropGuideEnd(int lesson) {
    armedHammer_ = 0;
    controller().Is_GuideProp = true;
    setPlayRunning(true);
    unlockButtons(lessonLevel());
    prefs::setInt(keyOf(lesson), lessonDone);
    controller().input().LinitOff();
    GotoNext();
}

void PlayGuideCtrl::nextLevelShown() {
    Player& player = DataLoader::player;
    // A key of 0 means that the lesson never began. Any later state stops here, so the free
    // booster is given once.
    if (player.Unlocklevel != multiBombLevel || prefs::getInt(keyOf(multiBombLesson)) != 0) return;
    // The key is set before the tips are loaded, so a lesson skipped for want of tips still counts
    // as running, and the player keeps the booster.
    prefs::setInt(keyOf(multiBombLesson), lessonRunning);
    ++player.LihgtBoom;
    PlayerUtils::playerSave(player);
    StartMapBeginPropGuide();
}

void PlayGuideCtrl::StartMapBeginPropGuide() {
    if (!loadTips(multiBombLesson, tipsOfMultiBomb)) return;
    is_start = true;
    setPlayRunning(false);
    // The mask and the tip move to TopC with their local placement unchanged; the tip is then
    // placed below the replay button.
    for (const Ref<Object>& layer : {AllMark, Duihua}) layer->setParent(TopC, Keep::Local);
    showTip(TipsList[0]);
    GuideTips::moveTipUnder(Duihua, Timer::timer->popUps().G03->at("RePlay"));
    pointAt(PropBLBtn);

    pageButtons_ = Timer::timer->popUps().PopUpUIObj->allInChildren<Button>();
    // Keeps only the buttons that this lesson switches off itself. Those that were already off are
    // left out, so the end of the lesson does not switch them on.
    pageButtons_.removeIf(
        [&](const Ref<Button>& button) { return !button->enabled() || button == PropBLBtn->get<Button>(); });
    for (const Ref<Button>& button : pageButtons_) button->setEnabled(false);
}

// Called for a choice of the slot; it counts only while the lesson's key says running, so later
// choices report nothing.
void PlayGuideCtrl::multiBombChosen() {
    if (DataLoader::player.Unlocklevel != multiBombLevel || prefs::getInt(keyOf(multiBombLesson)) != lessonRunning)
        return;
    TaikingDataCtrl::PlayerNewFinish("多重炸弹引导");
    BeginPropGuideEnd();
}

void PlayGuideCtrl::BeginPropGuideEnd() {
    prefs::setInt(keyOf(multiBombLesson), lessonDone);
    // The key outlives the scene: the slot may be chosen on a later page, where no step is showing.
    if (!is_start) return;
    setPlayRunning(true);
    // The list is emptied as it is read, and buttons destroyed with their page in the meantime are
    // passed over.
    for (const Ref<Button>& button : std::exchange(pageButtons_, {}))
        if (button) button->setEnabled(true);
    GotoNext();
}
