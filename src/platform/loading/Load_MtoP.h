#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// The scene "Load", through which every trip between the launch, the map and a level goes.
class Load_MtoP : public Component {
public:
    static constexpr int toPlay = 1, toMap = 2;

    static inline Ref<Load_MtoP> load;
    /// Where the trip ends. With any other value the loader stays on screen.
    static inline int Type = 0;

    /// Sets `Type`, and loads "Load" at the end of this frame.
    static void travel(int type);

    Sprite Play_NormalBack;

    void onCreate() override { load = this; }
    void onStart() override;
    /// Shows a picture and loads the destination.
    void SetSprite();
};

/// The destination's copy of the loading screen, the template "platform/LoadingScreen". Its scene hides it when ready.
class LoadingCtrl : public Component {
public:
    /// The picture that the loader chose.
    static inline int Index = 0;

    Sprite NormalBack;

    /// Before the first frame is drawn, so that the picture never flickers.
    void onCreate() override { SetSprite(Index); }
    void SetSprite(int index);
};
