#pragma once

#include <memory>

#include "core/tables/LevelTables.h"
#include "engine/scene/Component.h"

class Text;

/// The play scene's holder of the level being played.
class PLayerInfo : public Component {
public:
    /// Values of `MODE`. Every level entered from the map is an arcade level.
    static constexpr int classicMode = 0, arcadeMode = 1;
    static constexpr const char* KEY_CLASSIC_HISCORE = "classichightscore";

    static Ref<PLayerInfo> Info;
    /// The level entry sets these two before it loads the play scene.
    static inline std::shared_ptr<Plat> MapPlayer;
    static inline int MODE = classicMode;
    /// `MapPlayer->Scene`, as it was when the scene was created.
    static inline int BACKGROUND = 0;

    void onCreate() override;
    void onStart() override;

    int Score = 0;
    /// Shows the level number.
    Ref<Text> textlv;
};
