#pragma once

#include <string>

#include "engine/render/Drawable.h"

struct Rig;

/// A cut-out character, drawn as one piece from its rig: `<Figure rig="cast/person" skin="QWA" animation="huxi"/>`.
/// It is posed only when drawn. Turning its object 180° about y mirrors it, as `flipX` does.
class Figure : public Drawable {
public:
    std::string rig, skin;
    /// What is playing; empty for the rest pose. Change it with `play`.
    std::string animation;
    bool loop = true;
    float timeScale = 1;
    bool flipX = false;
    /// Size and place the rig within the object.
    float zoom = 1;
    Vec2 offset;
    /// Bones left out, with all that hangs from them.
    List<std::string> hidden;

    /// From its beginning, after a short blend. An unknown animation is a logged error.
    void play(std::string_view name);
    void play(std::string_view name, bool looping);
    /// Like `play`, but lets the animation run on if it is the current one.
    void keepPlaying(std::string_view name);
    /// Stops and returns to the rest pose.
    void resetPose();

    int animationCount() const;
    bool hasAnimation(std::string_view name) const;
    /// These two take a position in the rig's list, and throw outside it.
    const std::string& animationName(int index) const;
    /// In seconds at time scale 1.
    float animationLength(int index) const;
    /// Seconds into the current animation.
    float time() const;
    /// Where a bone's joint is now, in the object's local space.
    Vec2 bonePosition(std::string_view bone) const;

    void onUpdate() override;
    void draw(Painter& painter) override;
    void validate();

private:
    struct PlacedBone;

    const Rig& data() const;
    void switchTo(std::string name);
    std::vector<PlacedBone> placeBones() const;

    mutable const Rig* data_ = nullptr;
    mutable std::string loadedRig_, loadedSkin_;
    double clock_ = 0;
    std::string previous_;
    float previousTime_ = 0, blendLeft_ = 0;
};
