#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct Plat;

/// The level being played, handed from the level entry to the play scene.
class PLayerInfo : public Component {
public:
    static constexpr int classicMode = 0, mapMode = 1;

    static inline Ref<PLayerInfo> Info;
    static inline std::shared_ptr<Plat> MapPlayer;
    static inline int MODE = classicMode;
    static inline int BACKGROUND = 0;

    int Score = 0;

    void onCreate() override;
    void onStart() override;
};
