#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

/// Sells the pieces that have a price in stars or coins: `home().furnitureShop()`.
class FurnitureShop : public Component {
public:
    Ref<Object> BuyFurnitureUI;
    /// The parent of the preview, and the buy (goumai) button.
    Ref<Object> Jiaju, goumai;

    /// From the panel's opening to the end of the delivery.
    bool is_buyfurniture = false;
    /// From the purchase to the end of its show, which hides the top bar and brings it back.
    bool delivering() const { return delivering_; }

    /// Opens the panel, if the piece has a price and is not the player's yet.
    void offer(int furnitureId);
    void buy();
    void cancel();

private:
    /// `then` opens what comes next, `thenAfter` seconds after the close starts.
    void close(std::function<void()> then = {}, std::optional<float> thenAfter = {});
    Routine deliver();
    void refuse();

    int id = 0;
    /// Neither button has been taken yet.
    bool isAsking_ = false;
    bool delivering_ = false;
};
