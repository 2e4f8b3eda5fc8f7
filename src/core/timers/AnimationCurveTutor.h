#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"

/// Flies its object along an arc between two local points, in about 0.93 s at `Speed` 1, and can change its scale.
class AnimationCurveTutor : public Component {
public:
    /// Does not reset the clock, so a second flight after the first has ended lands at once.
    void SetPos(Vec2 pos_a, Vec2 pos_b);
    void SetPos(Vec2 pos_a, Vec2 pos_b, bool is_destroy, bool is_remove, float speed);
    void ChangeObjScale(Vec3 fnlscale, float seconds);
    void RemoveThis() { destroy(this); }

    void onStart() override { SetPos(pos1, pos2); }
    void onUpdate() override;

    Curve anim_X, anim_Y;
    Vec2 pos1, pos2;
    float num = 20;  ///< How far the arc swings out sideways.
    bool Move = false;
    bool ChageScale = false;
    float time = 0;  ///< The flight's clock.
    Vec3 IniScale, FnlScale;
    float ChaneTime = 0, CurrentTime = 0;  ///< Length and clock of the scale change.
    bool Is_destroy = true;                ///< On arrival: destroy the object.
    bool Is_Remove = false;                ///< On arrival: remove this component.
    float Speed = 1;
};
