#pragma once

#include "engine/ui/ScrollView.h"

/// A scroll view that coasts only for a while after a drag, and tells when it has stopped.
class ScrollRectMe : public ScrollView {
public:
    /// In real seconds.
    float inertiaMaxTime = 0.5f;
    /// Called once after each drag, with this object.
    std::function<void(Ref<Object>)> stopScrollCallback;

    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onUpdate() override;
    void onLateUpdate() override {}

private:
    void setContentPosition(Vec2 position) override;
    void restartClock();
    void announceStop();

    float _scrolledTime = 0;
    std::function<void(Ref<Object>)> _stopScrollCallback;
    Vec2 _lastPostion{0};
};
