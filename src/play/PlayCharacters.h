#pragma once

#include "engine/scene/Component.h"

/// The character beside the board, on `GameController::NPC`.
class PlayRuleCtrl : public Component {
public:
    enum class StateList {
        None = -1,
        chijing,  ///< Surprised.
        duihua1,  ///< Talking.
        enter,
        exit,
        huxi,     ///< Idle.
        jiesuan,  ///< Settlement.
        jusang,   ///< Dejected.
        shengli,  ///< Victory.
        shengqi,  ///< Angry.
        teshu1,   ///< Three flourishes.
        teshu2,
        teshu3,
        walk,
    };

    /// The level's own.
    static PlayRuleCtrl& character();

    StateList state = StateList::None;

    /// Plays the state's animation and returns how long the state lasts.
    float GetActionTime(StateList type);
    void SetLurraState(StateList type);
    /// Plays it only if the character is idle.
    void SetState(StateList type);

    void onUpdate() override;

private:
    /// Seconds left in the state.
    float time_ = 0;
};

/// Fuhao: the character's thought bubble.
class Fuhaocontral : public Component {
public:
    enum class StateList { None = -1, Amazed, Dejected, Happy, Angry, Puzzled };

    static inline Ref<Fuhaocontral> fuhao;

    void SetFuhaoState(StateList type);

    void onCreate() override;
};

/// Xichenqi: the vacuum cleaner that collects the coins of the bonus.
class XichenqiCtrl : public Component {
public:
    /// Plays "idle0", "idle1" or "idle2"; any other number does nothing.
    void SetLurraState(int type);
};
