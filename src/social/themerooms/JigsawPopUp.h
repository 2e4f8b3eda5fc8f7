#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct ActivityObj;
struct Plat;

/// The jigsaw pop-up: the offer's picture cut into nine pieces, each showing its level's reward until that level is won
/// and paid: `inScene<JigsawPopUp>()`. Its object is the panel `Pintu`. It mirrors the current offer.
class JigsawPopUp : public Component {
public:
    /// The level handed to the level pop-up.
    std::shared_ptr<Plat> PituPlat;

    /// The theme rooms' page in the activity centre, which leads to the carousel.
    static void PintuOpen(const ActivityObj& pintu);
    /// Builds and opens it.
    void PinTuTanChu();
    /// Closes it; `closepause` also hides the backdrop and frees the slot.
    void PinTuTanChuClose(bool closepause);
    /// The close button.
    void close();
    /// Hands piece `i` + 1's level to the level pop-up.
    void ClickGotoPintuMap(int i);
    /// The picture is complete: asks for the skin, else shows the reward of the level just won.
    void CheckPintuGetSkin();
    /// Guide: into the room of the pictured skin, if it is furnished.
    void guideToRoom();

private:
    void tapPiece(int b);
    /// Closes it without the backdrop's end: `next`, when given, opens what comes next `nextAfter` seconds on, over
    /// the backdrop kept up.
    void closeInto(std::function<void()> next, float nextAfter);
};
