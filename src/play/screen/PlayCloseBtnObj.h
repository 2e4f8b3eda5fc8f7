#pragma once

#include "engine/input/Collider.h"

class Text;

/// The close button of the play scene's store, which is its parent. It brings back the panel from which the store was
/// opened, and recolours that panel's prices, since the player may have bought coins.
class PlayCloseBtnObj : public Component, public ColliderHandler {
public:
    /// The continue offer and its price.
    Ref<Object> Outofmove;
    Ref<Text> Outofmovecost;
    /// The purchase page of the replay page, which the store pushes aside.
    Ref<Object> buypropbegion;

    void onPress() override;

private:
    void returnToContinueOffer();
};
