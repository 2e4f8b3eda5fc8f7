#pragma once

#include "pieces/JewelObj.h"

namespace Baskets {

/// Collects one chick from the basket that `obj` is a square of, after `waitTime`. An empty basket flies off.
void BasketBrokenAround(Ref<JewelObj> obj, float waitTime);

}  // namespace Baskets

/// Xiaojizai: a chick in a basket. It hops once, and then breathes.
class Xiaojizai : public Component {
public:
    /// 0 no hop, 1 a hop that starts upward, 2 one that starts with a crouch.
    int type = 0;

    void onStart() override;
    void onUpdate() override;

private:
    Vec2 breathe(float seconds);
    void hop(float seconds);
    void grow(Vec2 by);

    Vec3 restScale_;
    /// How far the present breath has changed the scale, or would have but for the hop.
    Vec2 breathed_{0};
    float wait_ = 0, breathLeft_ = 0, hopLeft_ = 0;
};
