#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

class Image;
class Text;
class ZhuTiWuCountDown;

/// The bar's part of the level pop-up: the glass, its drink, the chances left and, below two, the time until the next
/// one comes back.
class BarHeader : public Component {
public:
    /// Chances are counted up to this; below it one comes back after a while.
    static constexpr int fullChances = 2;

    Ref<Object> JiubaHD, PintuHD;
    Ref<Text> level, chance;
    /// The countdown to the next chance, which also shows it come back.
    Ref<ZhuTiWuCountDown> time;
    Ref<Image> jiu;
    /// The drinks of the five glasses.
    List<Sprite> jiu5;

    void show(int glass, int chances, DateTime nextChance);
    void hide();
};
