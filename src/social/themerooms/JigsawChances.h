#pragma once

#include "engine/scene/Component.h"

/// The out-of-chances panel of the jigsaw: a play for a share, for coins or for energy: `inScene<JigsawChances>()`.
/// Its object is the panel `PintuIncChance`.
class JigsawChances : public Component {
public:
    /// Opens the panel; the level pop-up, if open, closes first.
    void PintuNoChance();
    /// Back to the carousel.
    void PinTuIncchanceClose();
    /// Back to the jigsaw pop-up.
    void ClosePintuChanceInc();
    /// Shares to the moments page, or to a chat.
    void WeixinIncPintuChance();
    void WeixinFirIncPintuChance();
    /// A play for coins; without enough, the store.
    void JinBbiBuyChance();
    /// A play for energy; without enough, the energy purchase.
    void EnergyGetPintuChance();

    bool isOpen() const;
    /// After a reply: hides the panel without touching the backdrop.
    void hide();

private:
    /// Hides the panel and its backdrop, and frees the slot.
    void leave();
    void share(int flag);
};
