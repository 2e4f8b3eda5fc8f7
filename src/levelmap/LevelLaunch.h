#pragma once

#include "engine/scene/Component.h"

/// The level pop-up's start button: the energy rule, the flight of the heart, and the hand-over to the launcher.
class LevelLaunch : public Component {
public:
    /// The button.
    Ref<Object> Play;
    /// Templates: the flying heart, the burst where it lands, and the cost that rises from there.
    Ref<Object> consumeheart, firework, IncHeart;

    /// A start is under way, and the pop-up ignores every tap.
    bool goInPinTuMap = false;

    void ArcadeScene();
    /// Shows the energy on the button, unless this start is free.
    void showCost();

private:
    void offerRefill();
    Routine depart(bool costsEnergy);
    void sendHeart();
};
