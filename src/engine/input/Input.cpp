/*
 * Turns injected events into one consistent picture of input per frame. The `inject` functions
 * queue what they get, except for the composition, which changes at once; `advance` then takes a
 * frame's share into `state`, where the queries read it. The order inside `advance` matters:
 * touches are cleared, fingers fill them, and a pinch plays only if they left none. The pointer
 * follows a single finger, chosen when the screen was free. Blocking hides results from queries,
 * while the queues go on being consumed.
 */
#include "engine/input/Input.h"
#include "engine/base/Statics.h"

#include <cctype>
#include <deque>
#include <optional>
#include <utility>

namespace input {
namespace {

struct Touch {
    enum class Kind { Down, Move, Up };

    Kind kind;
    Vec2 position;
};

struct Finger {
    long id = 0;
    std::deque<Touch> queue;
    Vec2 position;
    bool down = false;
    // Set for the frame of the press; the next `advanceFinger` clears it and holds a release back
    // by that frame.
    bool justPressed = false;
};

struct Pinch {
    static constexpr int steps = 8;
    static constexpr float startRadius = 200;

    Vec2 centre;
    float factor = 1;
    int step = 0;

    // The fraction is 0 at step 1 and 1 at step 7, so with factor 2 each finger goes from 200 to
    // 400 away from the centre.
    Vec2 reach() const { return {startRadius * blend(1.f, factor, (step - 1.f) / (steps - 2)), 0}; }
};

struct Keys {
    bool back = false;
    std::string letters;
    List<Keystroke> strokes;

    bool any() const { return back || !letters.empty() || !strokes.empty(); }
};

struct State {
    List<Finger> fingers;
    std::optional<long> pointerFinger;
    PointerState pointer;
    List<Vec2> touches;
    std::deque<Pinch> pinches;
    // `wheel` and `keys` belong to the current frame; the queued ones gather for the next.
    std::optional<WheelTurn> wheel, queuedWheel;
    Keys keys, queuedKeys;
    std::string composition;
    std::optional<Rect> textArea;
    bool blocked = false;
} state;
const statics::Reset resetState(statics::Order::Engine, [] { state = {}; });

char upper(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

void enqueue(long id, Touch touch) {
    int index = state.fingers.indexIf([&](const Finger& finger) { return finger.id == id; });
    if (index < 0) {
        index = state.fingers.size();
        state.fingers.add({id});
    }
    state.fingers[index].queue.push_back(touch);
}

/// A press or a release takes a frame of its own, and so does whatever lies between them.
void advanceFinger(Finger& finger) {
    // A down and an up queued together take three frames: the first presses, the second finds
    // `mustStayDown` set and leaves the release queued, the third lets go.
    bool mustStayDown = std::exchange(finger.justPressed, false);
    for (; !finger.queue.empty(); finger.queue.pop_front()) {
        const Touch touch = finger.queue.front();
        const bool presses = touch.kind == Touch::Kind::Down && !finger.down;
        const bool releases = touch.kind == Touch::Kind::Up && finger.down;
        if (touch.position != finger.position) mustStayDown = true;
        // The position is taken over even when the release is put off. Next frame it no longer
        // differs, so the release can go through.
        finger.position = touch.position;
        if (releases && mustStayDown) return;
        if (presses || releases) {
            finger.down = finger.justPressed = presses;
            finger.queue.pop_front();
            return;
        }
    }
}

void followFingers() {
    PointerState& pointer = state.pointer;
    bool screenWasFree = pointer.fingers == 0;
    for (Finger& finger : state.fingers) {
        advanceFinger(finger);
        // Clearing the flag here makes the first of two fingers that land in one frame the
        // pointer. Later ones cannot take over while the last frame still had a finger down.
        if (finger.justPressed && std::exchange(screenWasFree, false)) {
            state.pointerFinger = finger.id;
            pointer.pressed = true;
        }
        if (state.pointerFinger == finger.id) {
            pointer.position = finger.position;
            pointer.held = finger.down;
            pointer.released = !finger.down;
        } else if (screenWasFree) {
            // Movement without a press, as from a hovering mouse, still moves the pointer.
            pointer.position = finger.position;
        }
        if (finger.down) state.touches.add(finger.position);
    }
    if (pointer.released) state.pointerFinger.reset();
    pointer.fingers = state.touches.size();
    // A lifted finger stays while it has events queued, so a quick second tap is not lost.
    state.fingers.removeIf([](const Finger& finger) { return !finger.down && finger.queue.empty(); });
}

/// The last step has no fingers, so that the next pinch is a gesture of its own.
void playPinch() {
    // Real touches suspend a pinch, which later resumes at the same step.
    if (state.pinches.empty() || !state.touches.empty()) return;
    Pinch& pinch = state.pinches.front();
    if (++pinch.step == Pinch::steps) {
        state.pinches.pop_front();
        return;
    }
    state.touches.add(pinch.centre - pinch.reach());
    state.touches.add(pinch.centre + pinch.reach());
}

}  // namespace

void advance() {
    state.pointer.pressed = state.pointer.released = false;
    state.touches.clear();
    if (!state.fingers.empty()) followFingers();
    playPinch();
    state.wheel = std::exchange(state.queuedWheel, std::nullopt);
    if (state.keys.any() || state.queuedKeys.any()) state.keys = std::exchange(state.queuedKeys, {});
}

std::optional<WheelTurn> wheelTurn() {
    return state.wheel;
}

// Only the sign counts: three notches zoom as far as one. Turns that cancelled out within a frame
// arrive as 0 and do nothing.
void zoomWithWheel(const WheelTurn& turn) {
    // A spinning wheel would otherwise queue gestures that play on long after it has stopped.
    if (turn.notches != 0 && state.pinches.size() < 2) inject::pinch(turn.position, turn.notches > 0 ? 2.f : 0.5f);
}

void setBlocked(bool blocked) {
    state.blocked = blocked;
}

// The reference stays good across `advance` and then shows the new frame's values, so a caller may
// take it beforehand.
const PointerState& rawPointer() {
    return state.pointer;
}

Vec2 pointerPosition() {
    return state.pointer.position;
}

bool pointerPressed() {
    return state.pointer.pressed && !state.blocked;
}

bool pointerHeld() {
    return state.pointer.held && !state.blocked;
}

bool pointerReleased() {
    return state.pointer.released && !state.blocked;
}

int touchCount() {
    return state.blocked ? 0 : state.touches.size();
}

// `index` must be below the number of touches; blocking is not considered here.
Vec2 touchPosition(int index) {
    return state.touches[index];
}

bool backPressed() {
    return state.keys.back && !state.blocked;
}

bool rawBackPressed() {
    return state.keys.back;
}

bool keyPressed(char letter) {
    return !state.blocked && !wantsText() && state.keys.letters.find(upper(letter)) != std::string::npos;
}

const List<Keystroke>& keystrokes() {
    return state.keys.strokes;
}

const std::string& composition() {
    return state.composition;
}

bool wantsText() {
    return state.textArea.has_value();
}

Rect textArea() {
    return state.textArea.value_or(Rect{});
}

void beginText(Rect area) {
    state.textArea = area;
}

void endText() {
    state.textArea.reset();
    state.composition.clear();
}

void inject::pointerDown(Vec2 position, long finger) {
    enqueue(finger, {Touch::Kind::Down, position});
}

void inject::pointerMove(Vec2 position, long finger) {
    enqueue(finger, {Touch::Kind::Move, position});
}

void inject::pointerUp(Vec2 position, long finger) {
    enqueue(finger, {Touch::Kind::Up, position});
}

void inject::pinch(Vec2 centre, float factor) {
    state.pinches.push_back({centre, factor});
}

void inject::wheel(Vec2 position, float notches) {
    if (notches == 0) return;
    // A fresh turn starts at 0 notches, so +1 and +2 in one frame give 3, at the latest position.
    WheelTurn& turn = state.queuedWheel ? *state.queuedWheel : state.queuedWheel.emplace();
    turn.position = position;
    turn.notches += notches;
}

void inject::back() {
    state.queuedKeys.back = true;
}

void inject::key(char letter) {
    state.queuedKeys.letters += upper(letter);
}

void inject::text(std::string_view utf8) {
    state.composition.clear();
    state.queuedKeys.strokes.add({Keystroke::Kind::Text, std::string(utf8)});
}

void inject::edit(Keystroke::Kind key) {
    state.queuedKeys.strokes.add({key});
}

void inject::composition(std::string_view utf8) {
    state.composition = utf8;
}

bool inject::pending() {
    // A finger resting on the screen with nothing queued does not count as pending.
    const bool touching = state.fingers.indexIf([](const Finger& finger) { return !finger.queue.empty(); }) >= 0;
    return touching || !state.pinches.empty() || state.queuedWheel || state.queuedKeys.any();
}

}  // namespace input
