/*
 * Reads a running level's state from GameController and the live board, and turns squares into
 * screen points to drag between. settle() lets the game step until a rule card shows, the level
 * has ended or the board has been quiet for several looks in a row; it closes a card and then
 * starts over. Except for panelOver(), each call the header offers needs a level in play and
 * throws through playing() without one.
 */
#include "drive/Levels.h"

#include <map>

#include "board/JewelSpawner.h"
#include "drive/Driver.h"
#include "drive/monkey/Covers.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "play/GameController.h"
#include "play/screen/FilmPanel.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

/// Some obstacles act a frame or two after the move is closed.
constexpr int quietFramesToSettle = 4;
constexpr float patience = 120, popUpSeconds = 0.5f;

GameController& playing() {
    if (!GameController::action) fail("no level is being played");
    return controller();
}

bool isRuleCardOpen() {
    // Called for its check alone: outside a level this throws before the panel is looked up.
    playing();
    return inScene<FilmPanel>().object().activeInTree();
}

std::string entryAt(GridPos pos) {
    static const std::map<Power, std::string> marks = {{Power::None, ""},
                                                       {Power::BOOM, "B"},
                                                       {Power::S_BOOM, "b"},
                                                       {Power::ROW_LIGHTING, "-"},
                                                       {Power::COLLUMN_LIGHTING, "|"},
                                                       {Power::MAGIC, "M"},
                                                       {Power::SIX, "S"}};

    // The order of the tests matters: an obstacle is told apart before its power is read, and a
    // colour clearer prints its mark without a colour. A row piece of JewelType 3 gives "3-", a
    // plain one "3".
    const Jewel* jewel = liveBoard().jewelAt(pos);
    if (!jewel) return liveBoard().cellAt(pos) ? "." : "#";
    if (!isJewel(jewel->Type)) return fmt::format("k{}", codeOf(jewel->Type));
    if (isColourClearer(jewel->JewelPower)) return marks.at(jewel->JewelPower);
    return fmt::format("{}{}", jewel->JewelType, marks.at(jewel->JewelPower));
}

}  // namespace

bool levels::takesInput() {
    const GameController& game = playing();
    const bool machineRuns = game.enabled() && !game.isHeld() && game.StartWait_DELAY <= 0;
    const bool boardRests = game.Is_stable && !game.Is_stop && !game.Is_MagicOrSixPlay && !game.Is_MagicBoxShow &&
                            !game.is_A_To_B_Move && !game.MapMove && !game.passMove &&
                            game.PowerJewelDestroyList.empty();
    const bool moveClosed = !game.isMove && !game.isProp && !game.Is_CollectPlay && !game.isPlacingBooster();
    return game.GameState == PlayState::PLAYING && machineRuns && boardRests && moveClosed;
}

bool levels::lessonWaits() {
    // takesInput() needs the controller enabled and this needs it disabled, so the two never hold
    // at once.
    return !playing().enabled() && PlayGuideCtrl::_guide->is_start;
}

bool levels::hasEnded() {
    return playing().GameState == PlayState::LOST || playing().is_CheckAllzhanaiwu;
}

void levels::settle(Driver& game) {
    int quietFrames = 0;
    game.waitUntil(
        [&] {
            if (isRuleCardOpen()) return true;
            // One restless look starts the count again: quiet, quiet, restless, quiet counts 1, 2,
            // 0, 1. An ended level does not have to stay quiet.
            quietFrames = takesInput() || lessonWaits() ? quietFrames + 1 : 0;
            return quietFrames >= quietFramesToSettle || hasEnded();
        },
        "a still board", patience);
    if (!isRuleCardOpen()) return;

    game.wait(popUpSeconds);
    game.tap("MoviePlayer/Panel/Close");
    // The board may move on once the card is gone, or show another card, so the count starts
    // afresh with its full patience.
    settle(game);
}

Vec2 levels::screenPoint(GridPos square) {
    playing();
    if (!onBoard(square)) fail("({}, {}) is off the board", square.x, square.y);
    // Squares are one unit apart in JewelParent's own space, so (2, 3) lies at (2, 3, 0) there
    // before the camera maps it.
    return Camera::main()->worldToScreen(Vec2(JewelSpawner::spawn->JewelParent->toWorld(Vec3(Vec2(square), 0))));
}

Ref<Object> levels::panelOver(Vec2 point) {
    // The bar of boosters and the counters lie over the board's edges, and a lesson's mask lets taps through: what
    // stands in front of the board stands on a cover.
    const List<Ref<Object>> up = covers::up();
    if (up.empty()) return {};
    const Ref<Object> front = pointer::reachAt(point).graphic;
    return front ? front : up.first();
}

void levels::swap(Driver& game, GridPos from, GridPos to) {
    // Both points are worked out before the drag starts, so a square off the board throws with no
    // input sent.
    game.drag(screenPoint(from), screenPoint(to));
}

std::string levels::picture() {
    const GameController& game = playing();
    std::string text;
    // Row 0 is the bottom of the board, so counting down prints the top row first.
    for (int y = boardSize - 1; y >= 0; --y) {
        for (int x = 0; x < boardSize; ++x) text += fmt::format("{:<4}", entryAt({x, y}));
        text.erase(text.find_last_not_of(' ') + 1);
        text += '\n';
    }
    text += fmt::format("steps {}", game.GameStep);
    for (const Goal& goal : game.Target) text += fmt::format("\ngoal {}: {}", goal.kind, goal.count);
    return text;
}
