/*
 * Runs the guided first moves of certain main levels, one step at a time. beginPlay switches the
 * component on, and each update then waits for a resting board and shows the step at index.
 * is_start holds back the next step until GotoNext or advanceByTap clears it and raises index.
 * When the steps run out, or one cannot be played, GuideEnd sets is_Done and lets play run on. The
 * squares come from the controller's LimitList, which must match the scripts in order and length.
 */
#include "tutorial/PlayGuideCtrl.h"

#include <map>

#include "core/player/PLayerInfo.h"
#include "core/player/SaveKeys.h"
#include "core/tables/LevelTables.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "match/MoveSearch.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"
#include "multiboard/JigsawBoards.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "play/GameController.h"
#include "tutorial/AIGame.h"

COMPONENT(PlayGuideCtrl) {
    FIELD(AllMark);
    FIELD(Duihua);
    FIELD(SettingBtn);
    FIELD(PropLv1Btn);
    FIELD(PropLv2Btn);
    FIELD(PropLv3Btn);
    FIELD(TopC);
    FIELD(PropBLBtn);
    FIELD(is_clickToNext);
}

namespace {

using Marks = PlayGuideCtrl::JewelMarkType;

/// After its swap, this level has a step that teaches the direction keys.
constexpr int directionKeyLevel = JigsawBoards::lessonLevel;

/// The marks of each swap, by level. The squares come from the level's guided moves.
const std::map<int, List<Marks>> scripts = {
    {1, {Marks::Three_v_r, Marks::Five_c_r, Marks::Three_v_u}},
    {2, {Marks::Four_h_d, Marks::Three_v_d}},
    {3, {Marks::Five_t_u, Marks::One_u}},
    {5, {Marks::Five_h_u, Marks::One_u}},
    {7, {Marks::Six_v, Marks::One_u}},
    {directionKeyLevel, {Marks::Three_v_u}},
};

/// The levels from which a finished lesson gives each hammer's button back.
constexpr int hammerReturnsAt[] = {10, 19, 27};

constexpr std::string_view badMove = "its guided move is missing or would be refused";

// Zero is written when the swap step appears and one when a direction key is pressed, so a lesson
// broken off in between stays stored as not done.
void saveDirectionKeyLesson(bool done) {
    prefs::setInt(SaveKeys::numbered(SaveKeys::GUIDEMAP_DATA, directionKeyLevel), done ? 1 : 0);
}

bool isBoardAtRest() {
    const GameController& game = controller();
    return game.GameState == PlayState::PLAYING && game.Is_stable && !game.Is_stop && !game.isMove &&
           !game.isPlacingBooster();
}

// LimitList holds two squares for each move: move 1 reads entries 2 and 3, so testing the higher
// index covers both. The swap must also be one the search finds on the board as it is now, with
// its squares in either order.
bool isGuidedMoveLegal(int move) {
    const List<GridPos>& squares = controller().LimitList;
    if (!squares.hasIndex(2 * move + 1)) return false;
    const GridPos a = squares[2 * move], b = squares[2 * move + 1];
    for (const MoveSearch::SupportPos& swap : MoveSearch(liveBoard()).allMoves())
        if ((swap.m_grid0 == a && swap.m_grid1 == b) || (swap.m_grid0 == b && swap.m_grid1 == a)) return true;
    return false;
}

bool hasOpenDirectionKey() {
    for (const Ref<FangxiangObj>& key : liveBoard().FangxiangList)
        if (key && !key->Is_lock) return true;
    return false;
}

void setListening(const Ref<Object>& button, bool listening) {
    button->require<Button>()->setEnabled(listening);
}

}  // namespace

// Counts swaps, not steps: level 1 gives 3, and the direction key level gives 1 although its
// script has one more step.
int PlayGuideCtrl::scriptedSwaps(int level) {
    const auto script = scripts.find(level);
    return script == scripts.end() ? 0 : script->second.size();
}

void PlayGuideCtrl::onCreate() {
    _guide = this;
    setEnabled(false);
}

void PlayGuideCtrl::onUpdate() {
    const int level = lessonLevel();
    if (scripts.contains(level) && !is_Done && !is_start) runScript(level);
    if (is_clickToNext && input::pointerPressed()) advanceByTap(level);
}

int PlayGuideCtrl::lessonLevel() {
    const std::shared_ptr<Plat>& level = PLayerInfo::MapPlayer;
    return level && level->Scene == Plat::mainSet && !AIGame::IsRunning() ? level->Level : 0;
}

void PlayGuideCtrl::beginPlay() {
    setEnabled(true);
    offerHammerLesson();
    // At once, or the board would count as having no move and be reshuffled.
    if (scripts.contains(lessonLevel()) && !isGuidedMoveLegal(0)) abandonScript(lessonLevel(), badMove);
}

void PlayGuideCtrl::runScript(int level) {
    // Comes before the rest check, so the buttons are already off while the board settles.
    lockButtons();
    if (!isBoardAtRest()) return;

    const List<Marks>& swaps = scripts.at(level);
    if (swaps.hasIndex(index)) {
        // beginPlay tests only the first move. The swaps since then have changed the board, so
        // each later one is tested just before it is shown.
        if (!isGuidedMoveLegal(index)) return abandonScript(level, badMove);
        showSwapStep(level, swaps[index]);
    } else if (level == directionKeyLevel && index == swaps.size()) {
        // Without an open key the lesson would stop play and wait for a press that may never come.
        if (!hasOpenDirectionKey()) return abandonScript(level, "the board has no open direction key");
        showDirectionKeyStep();
    } else {
        GuideEnd(level);
    }
}

void PlayGuideCtrl::showSwapStep(int level, Marks marks) {
    is_start = true;
    if (level == directionKeyLevel) saveDirectionKeyLesson(false);
    AllMark->setActive(true);

    const List<GridPos>& squares = controller().LimitList;
    IniJewelmark(squares[2 * index], marks);
    ShouZhiYinDao(squares[2 * index], squares[2 * index + 1]);
}

void PlayGuideCtrl::showDirectionKeyStep() {
    /// The arrow's place, from the tip where it would stand without the board.
    constexpr Vec2 keyCorner{7, 2}, keyFromTip{282, -746};
    /// In the arrow's own units: its tip then stays on the key's upper edge and leaves the key's picture clear.
    constexpr Vec2 lift{0, 6};

    const SceneGuide tip{.x = 0, .y = 462, .info = "点击(方向键)可以切换到其他地图哦"};
    is_start = true;
    showTipAboveBoard(tip);
    IniJewelmark(keyCorner, Marks::Four_c);
    frameMarksAsOne();
    // Play stays stopped until GuideEnd; the swap steps leave it running.
    setPlayRunning(false);

    // The arrow hangs from the tip box, which has just been placed, so the box's real position is
    // taken off again. The arrow belongs at 282, -746 + 462 = -284; with the box at 0, 500 its
    // local place becomes 282, -784.
    const Ref<Object> arrow = makeArrow(Duihua, keyFromTip + Vec2(tip.x, tip.y) - Vec2(Duihua->localPosition()));
    arrow->child(0)->setLocalPosition(lift);
    markList.add(arrow);
}

/// Every move of the view ends the lesson again, and stores it as done.
void PlayGuideCtrl::directionKeyPressed() {
    if (lessonLevel() != directionKeyLevel) return;
    // This takes the step off the screen but leaves play stopped; GuideEnd starts it again.
    GotoNext();
    GuideEnd(directionKeyLevel);
    saveDirectionKeyLesson(true);
}

void PlayGuideCtrl::abandonScript(int level, std::string_view reason) {
    logs::warn("The lesson of level {} ends at step {}: {}", level, index, reason);
    controller().limitStep = 0;
    controller().input().LinitOff();
    GuideEnd(level);
}

void PlayGuideCtrl::advanceByTap(int level) {
    // The second step of the first level runs on into the third without a change of scene.
    const bool runsOn = level == 1 && index == 1;
    if (AllMark->active()) {
        AllMark->setActive(runsOn);
        clearMarks();
    }
    // The component stays enabled here, unlike after GotoNext, so clearing is_start lets a
    // following update show the next step.
    is_start = is_clickToNext = false;
    if (!runsOn) Duihua->setActive(false);
    ++index;
}

// Switches the component off, so the next step waits until something enables it again.
void PlayGuideCtrl::GotoNext() {
    if (AllMark->active()) {
        AllMark->setActive(false);
        clearMarks();
    }
    for (const Ref<Object>& arrow : ArrowList) destroy(arrow);
    ++index;
    is_start = is_clickToNext = false;
    Duihua->setActive(false);
    setEnabled(false);
}

void PlayGuideCtrl::GuideEnd(int level) {
    TaikingDataCtrl::PlayerNewFinish(fmt::format("第{}关引导", level));
    is_Done = true;
    setEnabled(false);
    setPlayRunning(true);
    unlockButtons(level);
}

void PlayGuideCtrl::setPlayRunning(bool running) {
    controller().setEnabled(running);
    Supporter::sp->setEnabled(running);
    if (!running) Supporter::sp->StopSuggestionAnim();
}

Ref<Object> PlayGuideCtrl::hammerButton(int type) const {
    return List<Ref<Object>>{PropLv1Btn, PropLv2Btn, PropLv3Btn}[type - 1];
}

void PlayGuideCtrl::lockButtons() {
    for (const Ref<Object>& button : {SettingBtn, PropLv1Btn, PropLv2Btn, PropLv3Btn}) setListening(button, false);
}

void PlayGuideCtrl::unlockButtons(int level) {
    setListening(SettingBtn, true);
    // Level 7 gets no hammer back, level 10 the first and level 19 the first two.
    for (int type = 1; type <= std::ssize(hammerReturnsAt); ++type)
        if (level >= hammerReturnsAt[type - 1]) setListening(hammerButton(type), true);
}
