#pragma once

#include "engine/scene/Component.h"

class Text;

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
    /// The level's number on `comfirm`.
    Ref<Text> comfirmLevel;
    Ref<Object> WinUI, Replay;
    /// The booster shop, and the notices and dialogs of a purchase. Each is bound by its id, if the scene has it.
    Ref<Object> DaoJuBuyPanel, Failtobuy, nomoremove, BuyProp, comfirmtobuy;

    void PopUpUI(Page type);
    /// `eventtype` is the kind of loss, or the booster to buy.
    void PopUpUI(Page type, int eventtype);
    void PopUpUIClose();
    void ComfirmShow();
    void ComfirmHide();
    void QuitTheGame() { ComfirmShow(); }
    /// The quit panel's way out: the level is given up, and closing the host in that state leads to the map.
    void Leave() {
        QuitTheGame();
        PopUpUIClose();
    }
    void FailtobuyHide();

    /// Shows the host with its opening animation, whatever its pages hold, over its dimmers unless `dims` is false.
    void open(bool dims = true);
    /// Shows one of the four pages and hides the others.
    void showOnly(const Ref<Object>& page);
    /// Shows one of the two close buttons.
    void showCloseButton(bool ofContinueOffer);
    /// Shows the win screen with no animation.
    void showWinAtOnce();

private:
    void PopUpUIAnim(Page type, int eventtype);
    void PopUpUICloseAnim();
    void returnToReplayPage();
    void followClosing();
    void hidePanels();
};
