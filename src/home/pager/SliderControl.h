#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

class Scrollbar;

/// Which way a drag on the pager has turned out to go.
enum class DragDirection { Undecided, Horizontal, Vertical };

/// By the longer side of `moved`; `otherwise` if neither is longer.
DragDirection directionOf(Vec2 moved, DragDirection otherwise);

/// Beside a horizontal `ScrollView` of four pages: snaps it to a page, lays out its tabs, and lets vertical drags move
/// the level map on the second page. Pages count from 1.
class SliderControl : public Component, public DragHandler {
public:
    static constexpr float SMOOTH_TIME = 0.1f;

    /// The pages' position, and a bar that mirrors it.
    Ref<Scrollbar> m_Scrollbar, m_Scrollbar_select;
    /// The tabs, and the anchors that place them.
    List<Ref<Object>> Button, target;
    /// The mark of the current tab, with a child for each.
    Ref<Object> selector;
    /// The level map.
    Ref<Object> Arcade;
    int UI_Now = 2;

    /// The page for a release at `position`, after moving by `lastMove` since the last sample.
    static int pageAfterDrag(float position, float lastMove);

    void onUpdate() override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void OnButtonClick(int value);

private:
    void steer(DragDirection to);
    void snap();
    void sample();
    void moveMapTo(float height, bool upwards);
    Routine InertialMotion(float speed);

    bool mNeedMove = false;
    float mMoveSpeed = 0;
    /// Seconds to the next sample.
    float date = 0.1f;
    /// The page position at the last two samples, and the pointer's height at the last.
    float firststep = 0, secondstep = 0, firststep_v = 0;
    Vec2 starPos;
    /// The map's height when a vertical drag began.
    float UI_firstPos = 0;
    DragDirection direction = DragDirection::Undecided;
};

/// On an element inside a page, with a `ScrollView` and an `Image`: the image gives way to a horizontal drag.
class Slider_Sigle : public Component, public DragHandler {
public:
    static inline DragDirection direction = DragDirection::Undecided;

    void onStart() override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { direction = DragDirection::Undecided; }

private:
    Vec2 starPos;
    /// Seconds until the direction is decided.
    float time = 0;
};
