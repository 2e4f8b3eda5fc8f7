#pragma once

#include "engine/input/Collider.h"
#include "engine/scene/Component.h"

/// Where a press began, to tell a tap from a pan.
class PressPoint {
public:
    void begin();
    /// Within reach on both axes: a press that stayed put, for the locks, the rooms and the shop.
    bool pointerIsNear() const;
    /// Within reach along both axes together: the stricter test of a tap that squashes furniture.
    bool pointerStayedClose() const;

private:
    Vec2 position_;
};

/// A room's touch area. In the overview a press zooms in; in a complete room a long press opens its skin chooser.
class RoomBtnObj : public Component, public ColliderHandler {
public:
    int roomid = 0;
    /// 0, or a skin whose room stands in for `roomid`.
    int skinid = 0;

    /// Despite the name, true when the room is complete, or the skin is a themed one.
    static bool RoomLocked(int SkinID, int RoomID);

    void onPress() override;
    void onRelease() override { endPress(); }
    void onUpdate() override;
    void onDisable() override { endPress(); }

protected:
    PressPoint mouseposs;

private:
    void showRing();
    void endPress();

    /// Anxia: pressed, for `time` seconds.
    bool anxia = false;
    float time = 0;
    /// The ring that fills during a long press.
    Ref<Object> loadd;
};

/// The padlock of a locked room.
class roomunlock : public Component, public ColliderHandler {
public:
    void onPress() override { mousepos.begin(); }
    void onRelease() override;

private:
    PressPoint mousepos;
};

/// Colliders also get the presses meant for a button of the HUD in front of them; this tells those apart.
bool pointerIsOnHouse();
