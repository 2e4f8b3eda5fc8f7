#pragma once

#include "engine/input/Collider.h"

class Text;

/// Colours a price, a bare number of coins, by whether the player can pay it.
void colourByPurse(Text& price);

/// The close button of a home panel, which is its parent. If a lack of coins sent the player to the store, closing it
/// returns to that purchase.
class CloseBtnObj : public Component, public ColliderHandler {
public:
    void onPress() override;

private:
    void returnToPurchase();
};
