#pragma once

#include <array>
#include <string_view>

#include "engine/input/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class Figure;

/// The random idle of the family's figures: a countdown loaded from the animation that plays, and at its end a draw of
/// Standby_a (70 in 99), Standby_b (20) or Standby_c (9).
class IdleCountdown {
public:
    /// The next countdown to load, the countdown, and the first animation's length, kept.
    float AnimationTime = 0, time = 0, bedinTime = 0;

    /// Plays Standby_a; its first countdown is its length without the time scale.
    void begin(Figure& figure, const std::array<int, 3>& standby);
    /// Counts down one frame; true once the countdown has run out.
    bool tick(float frameSeconds);
    void randomIdle(Figure& figure, const std::array<int, 3>& standby);
    /// Plays animation `index` and loads its length, at the time scale, as the next countdown.
    void playFor(Figure& figure, int index);
};

/// The length of animation `index` of the figure at its time scale.
float scaledLength(const Figure& figure, int index);

/// Lurra: the mascot below the board of a level. It idles and wanders; in the energy-full mode it walks a fixed way.
class Lurra : public Component, public ColliderHandler {
public:
    enum StateList {
        Appearance,
        Gift,
        Move_a,
        Move_b,
        Push_a,
        Push_b,
        Push_c,
        Raise_a,
        Raise_b,
        Raise_c,
        Standby_a,
        Standby_b,
        Standby_c,
        Throw,
        Tips_a,
        Tips_b,
        Win,
    };
    static constexpr std::array<std::string_view, 17> names = {
        "Appearance", "Gift",      "Move_a",    "Move_b",    "Push_a", "Push_b", "Push_c", "Raise_a", "Raise_b",
        "Raise_c",    "Standby_a", "Standby_b", "Standby_c", "Throw",  "Tips_a", "Tips_b", "Win"};
    /// The walk's limits and its speed, in design pixels and per frame.
    static constexpr float rightmost = 382, leftmost = -215, stride = 1.5f;
    /// The energy-full walk's two ends, and where it drops to between them.
    static constexpr float walkRightTo = 623, walkLeftTo = 223, walkDropY = -920;

    static inline Ref<Lurra> p;

    bool isEnergyFull = false;
    int step = 0;
    int a = 0;
    float time = 0;
    int state = -1;
    /// Lets the scripted walk go past Tips_a; nothing sets it.
    bool tipsa = false;

    float GetActionTime(int state);
    void SetLurraState(int type);
    void Tap();

    void onCreate() override { p = this; }
    void onStart() override;
    void onUpdate() override;
    void onPress() override { Tap(); }

private:
    Figure& figure();
    void moveBy(float dx);
    void chooseNext();
};

/// The thief of the play scene, on the thief piece's third child: it jumps when the piece does, and idles otherwise.
class ThiefCtrl : public Component {
public:
    static constexpr std::array<std::string_view, 21> AnimationName = {
        "Appearance", "Avatar",    "Dizzy",  "Gift",    "Jump",    "Move_a",  "Move_b",
        "Push_a",     "Push_b",    "Push_c", "Raise_a", "Raise_b", "Raise_c", "Standby_a",
        "Standby_b",  "Standby_c", "Throw",  "Tips_a",  "Tips_b",  "Win",     "steal"};
    static constexpr int Avatar = 1, GiftState = 3, Jump = 4;
    static constexpr std::array<int, 3> standby = {13, 14, 15};

    IdleCountdown idle;
    int state = -1;

    float GetActionTime(int state);
    void SetLurraState(int type);

    void onStart() override;
    void onUpdate() override;

private:
    Figure& figure();
};

/// One character on display in the museum, idling at random. A tap on it does nothing.
class LurraMuseum : public Component {
public:
    static constexpr std::array<int, 3> standby = {Lurra::Standby_a, Lurra::Standby_b, Lurra::Standby_c};

    IdleCountdown idle;
    /// Which character it shows, from 1.
    int WhichOne = 0;
    Vec3 pos;
    bool isVisible = false;

    void onStart() override;
    void onUpdate() override;
};

/// Kept by the play controller; it has no work.
class LurraController : public Component {};
