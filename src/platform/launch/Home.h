#pragma once

#include "engine/scene/Component.h"

class LoginAniCtrl;
class Toggle;

/// The launch scene's intro, which ends by enabling the launch controller, and its two small panels.
class Home : public Component {
public:
    static inline Ref<Home> _home;
    /// The device's clock has been tampered with.
    static inline bool is_changetime = false;

    /// The van, the house, the title, the hot-air balloon and the bushes.
    Ref<LoginAniCtrl> Qiche, Dalou, Logo, Reqiqiu, Shucong;
    Ref<Object> Loading;
    /// The object of the launch controller.
    Ref<Object> Data;
    /// The notice about the clock, and the user agreement with its toggle.
    Ref<Object> nochangetime, useragreement;
    Ref<Toggle> toggle;

    void onCreate() override { _home = this; }
    void onStart() override;

    void OpenUserAgreement() { useragreement->setActive(true); }
    /// Closing it accepts it.
    void CloseUserAgreement();
    void CloseNOchangetime() { nochangetime->setActive(false); }

private:
    void LoginAni();
    /// While the launch logs in, the home that follows is built a part a frame, so that arriving there costs little.
    Routine BuildHomeAhead();
};

/// Plays one of its figure's three animations, and idles whenever that has run its length.
class LoginAniCtrl : public Component {
public:
    /// Arriving, idling and leaving.
    enum StateList { idle0, idle1, idle2 };

    int state = -1;

    void onStart() override { time_ = GetActionTime(idle0); }
    void onUpdate() override;

    void SetLurraState(int type);
    /// Plays that state and gives its seconds; 0, with nothing changed, for an unknown one.
    float GetActionTime(int type);

private:
    float time_ = 0;
};
