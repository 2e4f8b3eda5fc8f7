#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// Lets a clip or a button stop its object's animator.
class PopUpAnim : public Component {
public:
    void UIAniClose();
};

/// Switches the animator of the scene's pop-up.
class PopUpUIAnimCtrl : public Component {
public:
    /// The latest to be created.
    static inline Ref<PopUpUIAnimCtrl> pop;

    void onCreate() override { pop = this; }
    void SetOn();
    void SetOff();
};

/// Jindu: progress. Writes a bar's fill as a percentage (baifenbi) into the label beside it.
class UIjindu : public Component {
public:
    static inline Ref<UIjindu> _instance;

    Ref<Image> jindu;
    Ref<Text> baifenbi;

    void onStart() override;
    void ChangeValue();
};

/// Makes a panel breathe in height. It disables itself at its start, and waits to be enabled.
class BreathingPanel : public Component {
public:
    bool is_up = true;

    void onStart() override { setEnabled(false); }
    void onUpdate() override;
};

class UIPanel1 : public BreathingPanel {};
class UIPanel2 : public BreathingPanel {};
class UIPanel3 : public BreathingPanel {};
