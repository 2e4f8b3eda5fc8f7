#pragma once

#include "engine/scene/Component.h"

/// The out-of-chances panel of the jigsaw: a play for a share, for coins or for energy: `inScene<JigsawChances>()`.
/// Its object is the panel `PintuIncChance`.
class JigsawChances : public Component {
public:
    /// How long after the panel that leads here begins to close it comes in.
    static constexpr float openDelay = 0.6f;

    /// Readies it for a player out of plays: the level pop-up, if open, closes at once, and the slot is taken. The
    /// panel that leads here hands its backdrop over to `comeIn`, `openDelay` seconds after its close begins.
    void PintuNoChance();
    void comeIn();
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
