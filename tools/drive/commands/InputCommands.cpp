/*
 * Turns script lines into taps, drags, key presses and text. Taps, drags and holds go through the
 * driver, which also finds objects by path. The other gestures are injected straight into the
 * input system, and each then has the driver finish the input before the next line runs. Bad
 * points and factors are refused before anything is injected.
 */
#include "drive/Command.h"
#include "drive/Targets.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

// Reads the words at index and index + 1, so a second point starts two words on.
Vec2 pointAt(const Arguments& arguments, int index) {
    return {arguments.number(index), arguments.number(index + 1)};
}

void tap(Driver& game, const Arguments& arguments) {
    // Only exactly two numbers make a point. Everything else is a path, which may contain spaces.
    if (arguments.size() != 2 || !arguments.isNumber(0) || !arguments.isNumber(1)) return game.tap(arguments.rest());
    const Vec2 point = pointAt(arguments, 0);
    if (!Rect{{0, 0}, screen::size()}.contains(point)) fail("the point is off the screen");
    game.tapAt(point);
}

/// From two points, or from an object by a distance, which holds at every window size.
void drag(Driver& game, const Arguments& arguments) {
    // A number in front decides for two points, so an object whose name is a number can't be
    // dragged by path. The seconds are then word 4.
    if (arguments.isNumber(0)) {
        game.drag(pointAt(arguments, 0), pointAt(arguments, 2), arguments.size() > 4 ? arguments.number(4) : 0.2f);
        return;
    }
    // The path must be one word here, as the distance starts at word 1. "drag Basket 100 0" moves
    // 100 to the right of wherever the object is now.
    const Vec2 from = targets::screenPosition(*game.find(arguments.word(0)));
    game.drag(from, from + pointAt(arguments, 1), arguments.size() > 3 ? arguments.number(3) : 0.2f);
}

// The last word is the time and all before it the path, so "hold Shop Button 2" presses "Shop
// Button" for 2 seconds.
void hold(Driver& game, const Arguments& arguments) {
    const int last = arguments.size() - 1;
    game.hold(arguments.join(0, last), arguments.number(last));
}

void pinch(Driver& game, const Arguments& arguments) {
    // A factor is a ratio of distances, for which 0 and below have no meaning; 1 would change
    // nothing.
    if (arguments.number(0) <= 0) fail("the factor must be above 0");
    game.launch();
    input::inject::pinch(screen::size() / 2.f, arguments.number(0));
    game.finishInput();
}

void wheel(Driver& game, const Arguments& arguments) {
    const Vec2 point = pointAt(arguments, 0);
    if (!Rect{{0, 0}, screen::size()}.contains(point)) fail("the point is off the screen");
    game.launch();
    input::inject::wheel(point, arguments.number(2));
    game.finishInput();
}

void type(Driver& game, const Arguments& arguments) {
    // Text goes to whatever has the focus, so an earlier line must have tapped a field.
    if (!input::wantsText()) fail("no input field has the focus");
    input::inject::text(arguments.rest());
    game.finishInput();
}

void back(Driver& game, const Arguments&) {
    game.launch();
    input::inject::back();
    game.finishInput();
}

const DriverCommand commands[] = {
    {"tap PATH | X Y", "taps an object, or a point in design pixels from the bottom left", tap},
    {"drag X1 Y1 X2 Y2 [SECONDS] | PATH DX DY [SECONDS]", "drags a finger, between two points or from an object", drag},
    {"hold PATH SECONDS", "presses an object for a while", hold},
    {"pinch FACTOR", "spreads two fingers (above 1) or closes them", pinch},
    {"wheel X Y NOTCHES", "turns the mouse wheel there, away from the player for positive notches", wheel},
    {"type TEXT", "types into the focused input field", type},
    {"back", "presses the back key", back},
};

}  // namespace
