#pragma once

#include "engine/ui/ScrollView.h"
#include "story/GestureScrollRectState.h"

/// The house view, which zooms between the whole house and one room.
class GestureScrollRect : public ScrollView {
public:
    GestureScrollRectState gestureScrollRectState = GSRS_Normal;

    void SetState(GestureScrollRectState state, int room = -1);
};
