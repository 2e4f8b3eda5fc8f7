#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Handlers, each of which lasts until its owner unsubscribes or is destroyed.
class MouseEvent {
public:
    void subscribe(Ref<Component> owner, std::function<void(Vec2)> handler);
    /// Only `ScrollControl::OnDestory` uses it, which nothing calls.
    void unsubscribe(const Component& owner);
    void raise(Vec2 value) const;

private:
    struct Subscription {
        Ref<Component> owner;
        std::function<void(Vec2)> handler;
    };

    List<Subscription> subscriptions_;
};

/// Turns the pointer's state into events, whatever lies under it.
class InputControl : public Component {
public:
    /// A press that moves further than this in one frame, on either axis, is no click.
    static constexpr float JUDGE_DISTANCE = 1;

    static inline Ref<InputControl> Instance;

    /// The drag carries the step since the last frame; the others, the position.
    MouseEvent EVENT_MOUSE_DOWN, EVENT_MOUSE_UP, EVENT_MOUSE_DRAG, EVENT_MOUSE_CLICK;

    static bool JudgeMove(Vec2 p1, Vec2 p2);

    void onCreate() override { Instance = this; }
    void onUpdate() override;

private:
    bool isPress = false, isClick = false;
    Vec2 oldMousePosition{0};
};
