#pragma once

#include "engine/scene/Component.h"

struct ActivityObj;

/// The bubble activity at home: its page in the activity centre, and its pop-up with the time left and the three
/// stage rewards.
class BubblePopUp : public Component {
public:
    /// The pop-up: "Close", "time/Text" (a countdown) and the reward strips "Group/2/jiangli", "Group/5/jiangli",
    /// "Group/10/jiangli"; its button that leads to the levels.
    Ref<Object> PaoPaoTanChuKuang, PaoPaoBtn;

    static void PaoPaoOpen(const ActivityObj& bar);
    void OpenPaoPaoPanel();
    void PaoPaoTanChuClose();
    void ClosePaoPaoPanel() { PaoPaoTanChuClose(); }
    /// The map's bubble icon, which always shows the pop-up.
    void openFromIcon();
    /// The pop-up's button: to the levels.
    void GoToLevels();
    /// Asks again for every bubble activity's records.
    static void PaoPaoDataGet();

private:
    void showPopUp();
};
