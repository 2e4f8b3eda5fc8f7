/*
 * Turns SDL's events into the game's pointer, wheel, key and text input. Positions in the window,
 * with y down and perhaps bars around the picture, pass through `toScreen` into the screen's y-up
 * units; `followTextFocus` goes the other way to place the input method at the text field.
 * `mouse_` keeps the last mouse position, because the wheel is injected there.
 */
#include "engine/window/WindowInput.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

using Edit = input::Keystroke::Kind;

constexpr std::pair<SDL_Keycode, Edit> editKeys[] = {
    {SDLK_BACKSPACE, Edit::Backspace}, {SDLK_DELETE, Edit::Delete},  {SDLK_LEFT, Edit::Left},
    {SDLK_RIGHT, Edit::Right},         {SDLK_HOME, Edit::Home},      {SDLK_END, Edit::End},
    {SDLK_RETURN, Edit::Enter},        {SDLK_KP_ENTER, Edit::Enter},
};

void paste() {
    char* text = SDL_GetClipboardText();
    // The text is freed right after this call, so the input must not hold on to the pointer.
    input::inject::text(text);
    SDL_free(text);
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window) : window_(window) {
    // SDL switches text input on by itself on desktops; it stays off here until a field wants it.
    SDL_StopTextInput();
}

Vec2 WindowInput::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

Rect WindowInput::pictureArea() const {
    const glm::ivec2 size = windowSize();
    return screen::fitInto(size.x, size.y);
}

// With the picture from (100, 0) to (640, 960), the point (370, 240) is the fraction (0.5, 0.25)
// and lands at half the screen's width and three quarters of its height. Nothing is clamped: a
// point in the bars falls outside the screen.
Vec2 WindowInput::toScreen(Vec2 windowPoint) const {
    const Rect area = pictureArea();
    const Vec2 fraction = (windowPoint - area.min) / area.size();
    return Vec2(fraction.x, 1 - fraction.y) * screen::size();
}

void WindowInput::followTextFocus() {
    if (input::wantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!input::wantsText()) return SDL_StopTextInput();
    const Rect field = input::textArea(), area = pictureArea();
    const Vec2 scale = area.size() / screen::size();
    // The field's top edge is its `max.y`, as the screen runs y up. On a screen 960 high, a top at
    // 300 lies 660 below the picture's top, before scaling.
    const glm::ivec4 box(area.min + Vec2(field.min.x, screen::size().y - field.max.y) * scale, field.size() * scale);
    SDL_Rect place{box.x, box.y, box.z, box.w};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        mouse_ = toScreen({event.motion.x, event.motion.y});
        return input::inject::pointerMove(mouse_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        mouse_ = toScreen({event.button.x, event.button.y});
        return event.button.state == SDL_PRESSED ? input::inject::pointerDown(mouse_)
                                                 : input::inject::pointerUp(mouse_);
    case SDL_MOUSEWHEEL:
        // A purely sideways scroll has no vertical part and is dropped.
        if (event.wheel.preciseY != 0) input::inject::wheel(mouse_, event.wheel.preciseY);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event.tfinger);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return input::inject::text(event.text.text);
    case SDL_TEXTEDITING:
        return input::inject::composition(event.edit.text);
    }
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& finger) {
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a fraction of the window, so it is scaled to window units
    // first.
    const Vec2 position = toScreen(Vec2(finger.x, finger.y) * windowSize());
    // SDL's finger 0 goes in as 1. Down, move and up of one touch carry the same id, while the
    // mouse passes none.
    const long id = finger.fingerId + 1;
    if (finger.type == SDL_FINGERDOWN) input::inject::pointerDown(position, id);
    if (finger.type == SDL_FINGERMOTION) input::inject::pointerMove(position, id);
    if (finger.type == SDL_FINGERUP) input::inject::pointerUp(position, id);
}

void WindowInput::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // While the input method is composing, Enter, Backspace and Escape belong to it and must not
    // also edit the field or go back.
    if (!input::composition().empty()) return;
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) return input::inject::back();
    if (!input::wantsText()) {
        // SDL's codes for these keys are the lower-case ASCII letters, so the cast is exact.
        if (code >= SDLK_a && code <= SDLK_z && !key.repeat) input::inject::key(static_cast<char>(code));
        return;
    }
    if (code == SDLK_v && key.keysym.mod & KMOD_CTRL) return paste();
    // Repeats are let through here, so a held Backspace goes on deleting. Ordinary characters
    // arrive as SDL_TEXTINPUT and are not in the table.
    for (const auto& [editCode, edit] : editKeys)
        if (editCode == code) input::inject::edit(edit);
}
