/*
 * Draws a jointed character from its rig, working out the pose afresh whenever it is needed.
 * `onUpdate` merely advances a clock. `placeBones` asks the rig for the pose at that time, mixes
 * in the previous pose while a blend lasts, and carries each bone from its parent's frame into the
 * object's space; `draw` and `bonePosition` both use it and so agree. `play` and `resetPose`
 * change the animation through `switchTo`, which remembers the outgoing pose as a name and a time.
 */
#include "engine/anim/Figure.h"

#include "engine/anim/Rig.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(Figure) {
    BASE(Drawable);
    REQUIRED_FIELD(rig);
    FIELD(skin);
    FIELD(animation);
    FIELD(loop);
    FIELD(timeScale);
    FIELD(flipX);
    FIELD(zoom);
    FIELD(offset);
    FIELD(hidden);
    HANDLER(keepPlaying);
    VALIDATE(validate);
}

namespace {

constexpr float blendSeconds = 0.15f;

void blendFrom(const Rig::Pose& old, Rig::Pose& pose, float weight) {
    pose.position = blend(old.position, pose.position, weight);
    // Turns the short way round. From 350° to 10° the remainder is -20°, so at weight 0.5 the bone
    // stands at 0° and not at 180°.
    pose.rotation += std::remainder(old.rotation - pose.rotation, 360.f) * (1 - weight);
    pose.scale = blend(old.scale, pose.scale, weight);
}

}  // namespace

/// A bone's frame in the object's local space.
struct Figure::PlacedBone {
    glm::mat2 axes;
    Vec2 origin;
    Color color;
    Sprite sprite;
    bool shown = true;

    Vec2 point(Vec2 inBone) const { return origin + axes * inBone; }

    PlacedBone child(const Rig::Pose& pose) const {
        const float angle = glm::radians(pose.rotation);
        const Vec2 along(std::cos(angle), std::sin(angle));
        // The columns are the bone's x and y axes, turned and then scaled. A rotation of 90° with
        // scale (2, 1) gives (0, 2) and (-1, 0).
        const glm::mat2 turn(along * pose.scale.x, Vec2(-along.y, along.x) * pose.scale.y);
        // Position is measured in the parent's frame, so the parent's turn and scale move it too.
        // Colour and visibility are also handed down: a hidden bone hides its whole subtree.
        return {axes * turn, point(pose.position), color * pose.color, pose.sprite, shown && pose.active};
    }
};

const Rig& Figure::data() const {
    // `rig` and `skin` are public and may change at any time, so each use compares them with the
    // names last loaded. The names are noted after loading; if that throws, the next call tries
    // again.
    if (!data_ || loadedRig_ != rig || loadedSkin_ != skin) {
        data_ = &Rig::load(rig, skin);
        loadedRig_ = rig;
        loadedSkin_ = skin;
    }
    return *data_;
}

void Figure::validate() {
    data();
    if (!animation.empty() && !hasAnimation(animation)) fail("the rig {} has no animation {}", rig, animation);
    for (const std::string& bone : hidden)
        if (data().findBone(bone) < 0) fail("the rig {} has no bone {}", rig, bone);
}

void Figure::play(std::string_view name) {
    play(name, loop);
}

void Figure::play(std::string_view name, bool looping) {
    if (!hasAnimation(name)) return logs::error("{}: the rig {} has no animation {}", object().path(), rig, name);
    switchTo(std::string(name));
    // Set only after `switchTo`, which calls `time()` for the outgoing animation and needs its own
    // `loop` for that.
    loop = looping;
}

void Figure::switchTo(std::string name) {
    // Only a pose that has been on show is worth blending from.
    if (clock_ != 0) {
        previous_ = animation;
        // Has to come before `animation` and `clock_` change, since `time()` reads both. With two
        // switches in one frame the clock is still 0 at the second, so the blend keeps starting
        // from the pose that was really seen.
        previousTime_ = time();
        blendLeft_ = running() ? blendSeconds : 0;
    }
    animation = std::move(name);
    clock_ = 0;
}

void Figure::keepPlaying(std::string_view name) {
    if (animation != name) play(name);
}

void Figure::resetPose() {
    switchTo("");
}

int Figure::animationCount() const {
    return data().animations.size();
}

bool Figure::hasAnimation(std::string_view name) const {
    return data().findAnimation(name) >= 0;
}

const std::string& Figure::animationName(int index) const {
    return data().animations[index].clip.name;
}

float Figure::animationLength(int index) const {
    return data().animations[index].clip.length;
}

float Figure::time() const {
    const int index = data().findAnimation(animation);
    const double length = index >= 0 ? animationLength(index) : 0;
    if (length <= 0) return 0;
    // Rounding down also wraps a clock that runs backwards: -0.25 in an animation of length 1
    // becomes 0.75. Without looping, the time stops at either end.
    return static_cast<float>(loop ? clock_ - length * std::floor(clock_ / length) : std::clamp(clock_, 0.0, length));
}

void Figure::onUpdate() {
    // The clock rests at 0 while no animation is set. The blend below runs in plain seconds,
    // whatever the time scale.
    if (!animation.empty()) clock_ += frame::deltaTime() * timeScale;
    if (blendLeft_ > 0) blendLeft_ -= frame::deltaTime();
}

std::vector<Figure::PlacedBone> Figure::placeBones() const {
    const Rig& skeleton = data();
    std::vector<Rig::Pose> poses = skeleton.poseAt(skeleton.findAnimation(animation), time());
    if (blendLeft_ > 0) {
        const std::vector<Rig::Pose> old = skeleton.poseAt(skeleton.findAnimation(previous_), previousTime_);
        // The weight of the new pose grows from 0 to 1 as `blendLeft_` runs out. Both lists come
        // from the same rig, so their indices match.
        for (std::size_t i = 0; i < poses.size(); ++i) blendFrom(old[i], poses[i], 1 - blendLeft_ / blendSeconds);
    }

    const float scale = zoom / skeleton.pixelsPerUnit;
    // Converts the rig's pixels to units. Mirroring negates the x axis of the root alone, and all
    // bones inherit it.
    const PlacedBone base{glm::mat2(flipX ? -scale : scale, 0, 0, scale), offset, color};
    std::vector<PlacedBone> placed;
    placed.reserve(poses.size());
    for (const Rig::Bone& bone : skeleton.bones) {
        // `placed.size()` is the index of the current bone. A parent must stand before its
        // children in the rig, or `placed[bone.parent]` would not exist yet.
        Rig::Pose& pose = poses[placed.size()];
        if (hidden.contains(bone.name)) pose.active = false;
        placed.push_back((bone.parent >= 0 ? placed[bone.parent] : base).child(pose));
    }
    return placed;
}

Vec2 Figure::bonePosition(std::string_view bone) const {
    const int index = data().findBone(bone);
    if (index < 0) fail("the rig {} has no bone {}", rig, bone);
    return placeBones()[index].origin;
}

void Figure::draw(Painter& painter) {
    const std::vector<PlacedBone> placed = placeBones();
    // Painted in the rig's own order, which is independent of the order of parents and children.
    for (const int index : data().paintOrder) {
        const PlacedBone& bone = placed[index];
        if (!bone.shown || !bone.sprite || bone.color.a <= 0) continue;
        const auto corner = [&](float u, float v) {
            // Offsets are taken from the pivot, which sits on the joint. With the pivot at (0.5,
            // 0.5) and a size of 2 by 4, corner (1, 1) lies at (1, 2) in the bone's frame.
            return Vertex{bone.point((Vec2(u, v) - bone.sprite.pivot()) * bone.sprite.size()), {u, v}, bone.color};
        };
        painter.quad(bone.sprite, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
}
