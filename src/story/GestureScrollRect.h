#pragma once

#include "engine/ui/ScrollView.h"
#include "story/GestureScrollRectState.h"

/// The house view, which zooms between the whole house and one room. Disabled, it neither zooms nor pans, and a
/// request waits.
class GestureScrollRect : public ScrollView {
public:
    static constexpr float overviewScale = 0.285f, roomScale = 1.1f, closeScale = 1.3f;

    GestureScrollRectState gestureScrollRectState = GSRS_Normal;
    /// A request or its animation is pending.
    bool Is_NeedToChangeState = true;
    bool Is_Drag = false;

    /// Without a room, a zoom in returns to the saved position or shows the room that the story has reached.
    void SetState(GestureScrollRectState state, int room = -1);
    /// Enables the view and zooms into a room. Returns the seconds to wait before the room can be taken as shown.
    float showRoom(int id);

    void onUpdate() override;
    void onLateUpdate() override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    /// The wheel zooms the house, as a pinch does, rather than scrolling it.
    bool onWheel(float) override { return false; }

private:
    bool isResting() const;
    bool mayPan() const;
    void request(GestureScrollRectState state);
    void readKeys();
    void readPinch();
    void stepTransition();
    void beginZoomIn();
    void beginZoomOut();
    void beginZoomCloser();
    void beginAnimation(GestureScrollRectState process, float scale, Vec2 position);
    bool animationEnds();
    void arriveInRoom();
    void arriveInOverview();
    Vec2 samePlaceAt(float scale) const;

    Vec2 curAnchoredPosition, targetAnchoredPosition;
    float curScale = 1, targetScale = 1;
    float curProcessTotalTime = 0;
    int room = -1;
    bool beginGestureDrag = false;
    float gestureDistance = 0;
};
