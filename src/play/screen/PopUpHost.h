#pragma once

#include "engine/scene/Component.h"

/// The one pop-up of the play scene, whose pages are its dialogs.
class PopUpHost : public Component {
public:
    enum class Page { Pause = 0, Win = 1, Lost = 2, BoosterShop = 3 };

    Ref<Object> PopUpUIObj, PopUpUIBack, Pause_Back;
    /// The pages for the energy refill, the quit confirmation, the replay and the result.
    Ref<Object> G01, G02, G03, G04;
    /// The quit confirmation, and that of a failed level.
    Ref<Object> pause, comfirm;
    /// The plain close button, and that of the continue offer.
    List<Ref<Object>> CloseBtn;

    void PopUpUI(Page type);
    /// `eventtype` is the kind of loss, or the booster to buy.
    void PopUpUI(Page type, int eventtype);
    void PopUpUIClose();
    void ComfirmShow();
};
