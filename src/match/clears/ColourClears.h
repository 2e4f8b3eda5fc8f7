#pragma once

#include "pieces/JewelObj.h"

/// The clears of the colour piece and the six piece.
class ColourClears : public Component {
public:
    /// `jewel` clears colour `type`, first handing `power` to each of its pieces.
    void PDestroyType(int type, Ref<JewelObj> jewel, Power power);
    void PSixDestroy(int type, Ref<JewelObj> jewel, Power power);
    /// The same with a drawn colour and no power.
    void DestroyRandomType(Ref<JewelObj> jewel);
    void DestroySixRandomType(Ref<JewelObj> jewel);
};
