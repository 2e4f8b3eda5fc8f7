#pragma once

#include "core/screen/ScreenFitting.h"

/// On the launch scene's canvas: keeps its top and bottom rows at the edges of a tall screen, and stretches its
/// backdrops over any screen.
class HomeScreenCorrection : public NarrowScreenFit {
public:
    List<Ref<Object>> movedUp, movedDown;
    List<Ref<Object>> ChSizeObj;

    void onCreate() override;
};
