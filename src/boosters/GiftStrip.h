#pragma once

#include "engine/scene/Component.h"

/// LiBao: the gift packs on sale under the continue offer and the replay page.
class GiftStrip : public Component {
public:
    /// The panel that got the strip last.
    Ref<Object> LibaoChuxian;

    /// Fills that panel's child "LiBao" with the time-limited bag, or else with the recommended ones.
    void ShowOutOfMovesLiBao(Ref<Object> father);
    /// For when an offer has been withdrawn.
    void rebuild() { ShowOutOfMovesLiBao(LibaoChuxian); }
};
