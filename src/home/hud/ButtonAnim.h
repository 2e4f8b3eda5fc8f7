#pragma once

#include "engine/scene/Component.h"

/// Keeps a button alive: an endless breathing hop, after one optional pop. Its scene's driver gives it its frames.
class ButtonAnim : public Component {
public:
    /// Values of `type`; any other acts as the last.
    static constexpr int breathing = 0, popOutwards = 1, popInwards = 2;

    /// It becomes `breathing` when the pop ends.
    int type = breathing;

    /// One frame for those of `buttons` that are active and enabled.
    static void updateAll(const List<Ref<ButtonAnim>>& buttons);

    void onCreate() override;
    void onStart() override;
    /// Starts a new breath from another rest pose.
    void SetPos(Vec3 _scale, Vec3 _pos_Begin);
    void OnUpdate();

private:
    void pop();

    /// What is left of this breath, and of the pop.
    float time = 0, popTime_ = 0;
    /// The pose at creation, how far breathing would have moved it, and the pose that ends each breath.
    Vec3 pos, scale, pos_c, scale_c, pos_Begin, scale_Begin;
};
