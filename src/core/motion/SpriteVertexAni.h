#pragma once

#include "engine/scene/Component.h"

/// Moves its sprite's corners as the handles "0" to "3" of an animated rig leave their rest points: top left, top
/// right, bottom left and bottom right of a square about the rig's origin.
class SpriteVertexAni : public Component {
public:
    Ref<Object> TargetTemplete;
    float DeformAmplify = 1;
    /// From the rig's units to the sprite's.
    float Factor = 1;
    /// Half the side of the rest square.
    float IniOffset = 0;
    List<Ref<Object>> TempleteTrans;
    /// The offsets of the upper and of the lower handles.
    Vec4 Param01{0}, Param23{0};

    void onStart() override;
    void onUpdate() override;

private:
    Vec2 offsetOf(int handle, Vec2 corner) const;
};

/// Puts its sprite's corners at rest.
class SpriteVertexAniInitial : public Component {
public:
    void onCreate() override;
};
