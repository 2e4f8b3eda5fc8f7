/*
 * Drives the guiding finger of the head-up display frame by frame. Each sweep passes through
 * pauses held as countdowns: hidden, waiting at the start, moving, waiting at the end; then
 * setTime or setButtonTime refills them. The mode flags choose which step function runs. The play
 * controller holds the current finger, and showGuidedLine and dismiss keep its object and script
 * in step.
 */
#include "tutorial/FingerCtrl.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "play/GameController.h"

COMPONENT(FingerCtrl) {}

namespace {

/// Counts a pause down by one frame.
bool isOver(float& pause) {
    // Goes on below zero, so a pause that has ended stays over until it is refilled.
    pause -= frame::deltaTime();
    return pause <= 0;
}

Vec2 placeOf(GridPos square) {
    return Vec2(controller().posList(square)->position());
}

}  // namespace

void FingerCtrl::showGuidedLine() {
    GameController& game = controller();
    const bool hasLine = game.is_limitLine >= 1;
    // Without a guided line only a finger in button mode is removed; one in another mode stays.
    // With a line the old finger always goes first, so there are never two.
    if (hasLine || (game.fingerScript && game.fingerScript->is_button)) dismiss();
    if (!hasLine) return;

    game.finger = instantiate(loadTemplate("EffectPref/Play/Effect/Finger"), game.UI);
    game.fingerScript = game.finger->require<FingerCtrl>();
    // Three numbers as text: the line's type, then the two that SetLineState stores as x and y.
    const List<std::string>& line = game.limitLineInfo;
    game.fingerScript->SetLineState(parseInt(line[0]), parseInt(line[1]), parseInt(line[2]));
}

void FingerCtrl::dismiss() {
    destroy(controller().finger);
    controller().fingerScript = nullptr;
}

void FingerCtrl::SetLineState(int type, int i, int j) {
    is_line = true;
    lineType = type;
    x = i;
    y = j;
    goToLineStart();
}

void FingerCtrl::SetMoveState(Vec2 i, Vec2 j) {
    is_move = true;
    pos1 = i;
    pos2 = j;
    // The start of a sideways sweep is measured from here, so the finger must already be in place.
    pos = object().localPosition();
}

// Refills all three pauses. The upright rotation matters as well: tiltThenShift moves the finger
// only after a full tilt, so each sweep tilts anew.
void FingerCtrl::setTime() {
    time = 1;
    StartStayTime = startStay;
    EndStayTime = endStay;
    get<Image>()->setEnabled(false);
    object().setLocalRotation(Vec3(0));
}

void FingerCtrl::onUpdate() {
    if (!isOver(time)) return;
    get<Image>()->setEnabled(true);
    if (is_move) stepMove();
    if (is_line) stepLine();
    if (is_button) stepButton();
}

void FingerCtrl::stepLine() {
    constexpr float bottomEnd = -760, rightEnd = 460, speed = 20;
    const bool down = lineType == verticalLine;
    const Vec3 here = object().localPosition();
    // The ends are local positions, while goToLineStart places the finger in the world by the
    // squares.
    if (down ? here.y > bottomEnd : here.x < rightEnd) {
        if (isOver(StartStayTime)) tiltThenShift(30, down ? Vec2(0, -speed) : Vec2(speed, 0));
    } else if (isOver(EndStayTime)) {
        setTime();
        goToLineStart();
    }
}

void FingerCtrl::goToLineStart() {
    constexpr int top = boardSize - 1;
    // A vertical line starts just above the top square of column `y`. A horizontal one starts in
    // column 0, halfway between its two rows: for rows 3 and 4, at the midpoint of (0, 3) and (0,
    // 4).
    if (lineType == verticalLine)
        object().setPosition(Vec2(placeOf({y, 0}).x, placeOf({top, top}).y + 0.3f));
    else
        object().setPosition((placeOf({0, x}) + placeOf({0, y})) / 2.f);
}

void FingerCtrl::stepMove() {
    constexpr float reach = 120, speed = 6;
    const bool sideways = pos1.y == pos2.y;
    // A sideways sweep ends 120 local pixels from `pos`; a downward one ends at the world height
    // of the second square.
    if (sideways ? object().localPosition().x < pos.x + reach : object().position().y > placeOf(pos2).y) {
        if (!isOver(StartStayTime)) return;
        if (sideways) return tiltThenShift(20, {speed, 0});
        // Downward the finger tilts while it moves, two degrees a frame, instead of tilting first.
        shift({0, -speed});
        object().rotate({0, 0, 2});
    } else if (isOver(EndStayTime)) {
        setTime();
        object().setPosition(placeOf(sideways ? pos1 : pos1 + Vec2(1, 0)));
        shift({sideways ? 70 : -30, 0});
    }
}

void FingerCtrl::stepButton() {
    constexpr float start = 217, end = 159, speed = 3;
    const Vec3 here = object().localPosition();
    // From 217 it takes 20 steps of 3 to pass 159, and it stops at 157. This mode refills only the
    // end pause, so the finger jumps back without being hidden.
    if (here.x > end) return shift({-speed, 0});
    if (!isOver(EndStayTime)) return;
    setButtonTime();
    object().setLocalPosition(Vec2(start, here.y));
}

void FingerCtrl::tiltThenShift(float fullTilt, Vec2 step) {
    // A full tilt of 30 takes 3 degrees a frame, one of 20 takes 2.
    constexpr float framesToTilt = 10;
    if (object().localRotation().z >= fullTilt)
        shift(step);
    else
        object().rotate({0, 0, fullTilt / framesToTilt});
}

void FingerCtrl::shift(Vec2 step) {
    object().setLocalPosition(Vec2(object().localPosition()) + step);
}
