#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Math.h"

/// The player's input as it stands in this frame. Positions are design pixels from the screen's bottom left, y up.
namespace input {

// The pointer is the mouse, or the finger that touched first.

/// Where it is, or last was.
Vec2 pointerPosition();
/// True in the one frame of the press.
bool pointerPressed();
/// True from the frame of the press until the frame before the release.
bool pointerHeld();
/// True in the one frame of the release.
bool pointerReleased();

/// The fingers on the screen, in the order they touched. The held mouse is one.
int touchCount();
Vec2 touchPosition(int index);

/// True in the one frame in which the key went down.
bool backPressed();
/// The same, blocked or not: for the modal layer.
bool rawBackPressed();
/// `letter` is 'A' to 'Z', in either case.
bool keyPressed(char letter);

/// One thing typed into the focused input field.
struct Keystroke {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Enter };

    Kind kind = Kind::Text;
    std::string text;
};
const List<Keystroke>& keystrokes();
/// What the input method is still composing.
const std::string& composition();

/// While a field has the focus, the window should switch the input method on and place it at `textArea`.
bool wantsText();
Rect textArea();
void beginText(Rect area);
void endText();

/// A turn of the mouse wheel that arrived for this frame: notches, positive away from the player, at a screen point.
struct WheelTurn {
    Vec2 position;
    float notches = 0;
};
/// None in most frames. The pointer layer hands it to the list under it, or turns it into a pinch; blocked or not.
std::optional<WheelTurn> wheelTurn();
/// Plays the turn as a pinch about its point: positive turns spread the fingers.
void zoomWithWheel(const WheelTurn& turn);

/// While blocked, the queries above report no input. Only the interface's modal layer still gets any.
void setBlocked(bool blocked);
/// Takes this frame's share of what was injected. The engine calls it once a frame.
void advance();

/// The pointer itself, blocked or not.
struct PointerState {
    Vec2 position;
    bool pressed = false, held = false, released = false;
    int fingers = 0;
};
const PointerState& rawPointer();

/// What the window and the driver feed in. It is queued, so that even the shortest click is seen by three frames:
/// down, held and up. `finger` is any number that tells simultaneous touches apart; the mouse is 0.
namespace inject {

void pointerDown(Vec2 position, long finger = 0);
void pointerMove(Vec2 position, long finger = 0);
void pointerUp(Vec2 position, long finger = 0);
/// Two fingers about `centre` that spread by `factor` over a few frames. They press nothing.
void pinch(Vec2 centre, float factor);
/// A turn of the wheel; the turns of one frame add up. See `wheelTurn`.
void wheel(Vec2 position, float notches);
void back();
void key(char letter);
void text(std::string_view utf8);
void edit(Keystroke::Kind key);
void composition(std::string_view utf8);

/// True until frames have taken everything that was injected.
bool pending();

}  // namespace inject
}  // namespace input
