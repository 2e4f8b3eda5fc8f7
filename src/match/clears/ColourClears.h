#pragma once

#include <memory>

#include "pieces/JewelObj.h"

/// The clears of the colour piece and the six piece. Each does nothing for a piece that is gone.
class ColourClears : public Component {
public:
    /// `jewel` clears colour `type`, first handing `power` to each of its pieces.
    void PDestroyType(int type, Ref<JewelObj> jewel, Power power);
    /// The same, and as many other pieces again.
    void PSixDestroy(int type, Ref<JewelObj> jewel, Power power);
    /// These clear a drawn colour, with no power.
    void DestroyRandomType(Ref<JewelObj> jewel);
    void DestroySixRandomType(Ref<JewelObj> jewel);

private:
    struct Clear;

    void DestroyTypeFunc(std::shared_ptr<Clear> clear);
    void DestroyTypeEnd(std::shared_ptr<Clear> clear);
    void cleanUp(const Clear& clear);

    /// Clears may overlap: the last to clean up lets play go on, and gives input back.
    int running_ = 0;
};
