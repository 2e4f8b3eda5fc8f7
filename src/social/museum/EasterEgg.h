#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "social/museum/Animators.h"
#include "story/tasks/TaskPanel.h"

class LurraInfoUtils;

/// CaiDan: the museum's easter egg. Now and then the shadow of the hidden twelfth character slides in at the view's
/// left edge and out again; it runs only while something enables it.
class CaiDanCtrl : public Component {
public:
    static inline Ref<CaiDanCtrl> caidan;
    /// Where the shadow rests, out of sight, and the one step that moves it.
    static constexpr float restX = -322, shownX = -240, leftX = -320, stepX = 20;

    Ref<Object> shadow;
    /// Seconds between chances to run.
    float time = 30;
    float time_c = 0;
    /// A run is under way.
    bool is_shadowShow = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// The run: in, a stay of 3 to 5 s, out; then the runner waits for the next enabling.
    Routine ShadowShow();
    /// Puts the shadow back at rest, out of sight.
    void resetShadow();
};

/// The tap on the shadow: character 12 comes out of hiding with a gift.
class LurraCaiDan : public Component {
public:
    void Tap();
};

/// The banner of the unlocked character, which stays at least 2 s before a tap closes it.
class LurraUnlockUICtrl : public Component {
public:
    static constexpr float leastSeconds = 2;
    static inline Ref<LurraUnlockUICtrl> ui;

    float time = leastSeconds;
    bool is_close = false;

    void onCreate() override;
    void onUpdate() override;
};

/// Character 12 in the museum: its gift, its dizzy turn when the gift is taken, and otherwise the family's idle.
class ShadowCtrl : public Component {
public:
    static constexpr auto& AnimationName = ThiefCtrl::AnimationName;

    bool is_Dizzy = false;
    IdleCountdown idle;
    Vec3 pos;
    bool isVisible = false;

    /// Starts the dizzy animation ("Avatar").
    void SetAvatar();
    void Tap();

    void onStart() override;
    void onUpdate() override;

private:
    Figure& figure();
    void afterDizzy();
};

/// The museum's twelve character objects, in character order: child 0 the gift marker, 1 the figure, 2 the speech
/// panel. The other lists hold the museum's pictures by character.
class LurraListCtrl : public Component {
public:
    static inline Ref<LurraListCtrl> lurra;

    List<Ref<Object>> LurraList;
    List<Ref<Object>> Lurra_bottomList, Lurra_backList, TipsIconList, PropIconList, TitleIconList;

    void onCreate() override { lurra = this; }
};
