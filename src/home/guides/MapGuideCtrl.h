#pragma once

#include "engine/scene/Component.h"

/// The home scene's tutorial.
class MapGuideCtrl : public Component {
public:
    static inline Ref<MapGuideCtrl> _guide;

    /// A guide is running.
    bool is_start = false;

    void onCreate() override;
    /// The frame's work, which `MapScene` calls.
    void OnUpdate();
    void CheckGuide();
};
