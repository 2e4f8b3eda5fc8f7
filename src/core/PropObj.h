#pragma once

#include "engine/scene/Component.h"

/// Marks an icon of the reward pop-up with the counter that it flies to.
class PropObj : public Component {
public:
    enum class Kind { None = 0, Energy = 1, Coins = 2, Goods = 3, Stars = 4 };

    Kind type = Kind::None;
};
