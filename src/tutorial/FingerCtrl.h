#pragma once

#include "engine/scene/Component.h"

/// The finger of the head-up display. It sweeps along a level's guided line, shows a swap, or nudges at a button.
/// It moves by design pixels a frame.
class FingerCtrl : public Component {
public:
    static constexpr int verticalLine = 1;

    bool is_move = false, is_line = false, is_button = false;
    /// The squares of a swap, and the local position from which its sweep began.
    Vec2 pos1{0}, pos2{0};
    Vec3 pos{0};
    /// A vertical line is column `y`; a horizontal one lies between the rows `x` and `y`.
    int x = 0, y = 0, lineType = 0;
    /// Seconds left hidden, before the sweep, and at its end.
    float time = 0, StartStayTime = startStay, EndStayTime = endStay;

    /// Replaces the play controller's finger with one on the level's guided line, if the level has such a line.
    static void showGuidedLine();
    /// Removes the play controller's finger.
    static void dismiss();

    /// Also puts the finger at the line's start.
    void SetLineState(int type, int i, int j);
    /// No guide starts the move or the button mode, so nothing calls these three; the modes work all the same.
    void SetMoveState(Vec2 i, Vec2 j);
    void SetButtonState() { is_button = true; }
    void setButtonTime() { EndStayTime = endStay; }
    /// Hides the finger for a second, upright again, before its next sweep.
    void setTime();

    void onUpdate() override;

private:
    static constexpr float startStay = 0.5f, endStay = 0.25f;

    void stepMove();
    void stepLine();
    void stepButton();
    void goToLineStart();
    void tiltThenShift(float fullTilt, Vec2 step);
    void shift(Vec2 step);
};
