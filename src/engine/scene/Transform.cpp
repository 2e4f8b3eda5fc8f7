// The half of `Object` that deals with where it is and how large.

#include "engine/scene/Object.h"

namespace {

// Rotations are compared with it exactly, to leave out matrices that would change nothing.
constexpr Vec3 unturned{0};

/// Exact at multiples of 90, so that a mirrored or quarter-turned object stays on whole positions.
Vec2 cosSin(float degrees) {
    static constexpr Vec2 quarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The mask wraps negative and large turns alike: -90 gives -1, which becomes 3, and 450 gives
    // 5, which becomes 1.
    if (std::fmod(degrees, 90.f) == 0) return quarters[static_cast<int>(degrees / 90) & 3];
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// About z, then x, then y.
glm::mat3 turnOf(Vec3 degrees) {
    const Vec2 z = cosSin(degrees.z);
    const glm::mat3 aboutZ(z.x, z.y, 0, -z.y, z.x, 0, 0, 0, 1);
    if (degrees.x == 0 && degrees.y == 0) return aboutZ;
    const Vec2 x = cosSin(degrees.x), y = cosSin(degrees.y);
    return glm::mat3(y.x, 0, -y.y, 0, 1, 0, y.y, 0, y.x) * glm::mat3(1, 0, 0, 0, x.x, x.y, 0, -x.y, x.x) * aboutZ;
}

// Brings each angle into 0..360, with 360 itself excluded: -90 becomes 270. A tiny negative angle
// can round to exactly 360 after the addition, and NaN fails every comparison; both end as 0.
Vec3 wrapped(Vec3 degrees) {
    for (int axis = 0; axis < 3; ++axis) {
        float& angle = degrees[axis];
        if (angle >= 0 && angle < 360) continue;
        angle -= 360 * std::floor(angle / 360);
        if (!(angle >= 0 && angle < 360)) angle = 0;
    }
    return degrees;
}

// Undoes turnOf, whose matrix holds -sin x at [2][1]. With x at 90 or -90, y and z turn about the
// same axis and cannot be told apart, so z is taken as 0 and y carries the whole turn. The clamp
// keeps a rounding error from giving asin a value beyond 1.
Vec3 anglesOf(const glm::mat3& turn) {
    const float sinX = glm::clamp(-turn[2][1], -1.f, 1.f);
    const Vec3 radians = std::abs(sinX) < 0.99999f ? Vec3(std::asin(sinX), std::atan2(turn[2][0], turn[2][2]),
                                                          std::atan2(turn[0][1], turn[1][1]))
                                                   : Vec3(std::asin(sinX), std::atan2(-turn[0][2], turn[0][0]), 0);
    return wrapped(glm::degrees(radians));
}

}  // namespace

// The setters reach the pose through here. Descendants are marked for a change of size or pivot
// too, since their anchor points depend on this rectangle.
Object::Pose& Object::editPose() {
    checkAlive();
    markMoved();
    return pose_;
}

Object::Pose& Object::editRect() {
    editPose().hasRect = true;
    return pose_;
}

// A moved object's descendants are always marked too, which lets the walk stop early.
void Object::markMoved() {
    if (std::exchange(moved_, true)) return;
    for (const Ref<Object>& child : children_) child->markMoved();
}

Vec2 Object::anchorPoint() const {
    if (!pose_.hasRect || !parent_ || !parent_->pose_.hasRect) return {};
    const Rect outer = parent_->rect();
    // With a parent rectangle from -100 to 100, anchors at 0 and 0.5 and a pivot of 0.5, this is
    // -100 + 200 * 0.25 = -50.
    return outer.min + outer.size() * (pose_.anchorMin + (pose_.anchorMax - pose_.anchorMin) * pose_.pivot);
}

Vec3 Object::localPosition() const {
    checkAlive();
    // The stored position counts from the anchor point, so that point is added here and taken off
    // in setLocalPosition. When the parent's rectangle changes, the stored value stays and the
    // local position follows.
    return pose_.position + Vec3(anchorPoint(), 0);
}

void Object::setLocalPosition(Vec3 position) {
    editPose().position = position - Vec3(anchorPoint(), 0);
}

void Object::setLocalPosition(Vec2 position) {
    setLocalPosition(Vec3(position, pose_.position.z));
}

Vec3 Object::position() const {
    return worldMatrix()[3];
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Object::setPosition(Vec2 position) {
    setPosition(Vec3(position, this->position().z));
}

Vec3 Object::localScale() const {
    checkAlive();
    return pose_.scale;
}

void Object::setLocalScale(Vec3 scale) {
    editPose().scale = scale;
}

Vec3 Object::worldScale() const {
    // Multiplied axis by axis, without regard to rotation between the levels.
    return parent_ ? parent_->worldScale() * pose_.scale : localScale();
}

Vec3 Object::localRotation() const {
    checkAlive();
    return pose_.rotation;
}

void Object::setLocalRotation(Vec3 degrees) {
    editPose().rotation = wrapped(degrees);
}

glm::mat3 Object::worldTurn() const {
    const glm::mat3 inherited = parent_ ? parent_->worldTurn() : glm::mat3(1);
    // Scale is left out, so the result is a pure rotation and its transpose is its inverse, which
    // setRotation relies on.
    return pose_.rotation == unturned ? inherited : inherited * turnOf(pose_.rotation);
}

Vec3 Object::rotation() const {
    // Under an unturned parent the stored angles come back as they are. By way of a matrix, an x
    // of 120 would read as 60, 180, 180: the same turn in other angles.
    return !parent_ || parent_->worldTurn() == glm::mat3(1) ? localRotation() : anglesOf(worldTurn());
}

void Object::setRotation(Vec3 degrees) {
    const glm::mat3 inherited = parent_ ? parent_->worldTurn() : glm::mat3(1);
    // Takes the parents' turn off the wanted one: 90 about z under a parent turned by 30 is stored
    // as 60.
    setLocalRotation(inherited == glm::mat3(1) ? degrees
                                               : anglesOf(glm::transpose(inherited) * turnOf(wrapped(degrees))));
}

void Object::rotate(Vec3 degrees) {
    setLocalRotation(pose_.rotation + degrees);
}

void Object::lookAt(Vec3 target) {
    const Vec2 direction = target - position();
    // A target straight above gives 90. One at the object's own place in the plane has no
    // direction and leaves the rotation alone.
    if (direction != Vec2(0)) setRotation({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
}

const Mat4& Object::worldMatrix() const {
    checkAlive();
    if (!moved_) return world_;
    Mat4 local(pose_.rotation == unturned ? glm::mat3(1) : turnOf(pose_.rotation));
    // Scaling the columns stretches the object along its own axes, before it is turned.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= pose_.scale[axis];
    local[3] = Vec4(localPosition(), 1);
    // The parent's matrix is brought up to date first, so no object is left unmarked below a
    // marked one. markMoved needs that to stop early.
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    moved_ = false;
    return world_;
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    return worldMatrix() * Vec4(localPoint, 1);
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // Undoes worldMatrix step by step from the top parent down: position, then turn, then scale.
    // Without a matrix inverse, a zero scale can be handled for its axis alone.
    Vec3 point = (parent_ ? parent_->toLocal(worldPoint) : worldPoint) - localPosition();
    if (pose_.rotation != unturned) point = glm::transpose(turnOf(pose_.rotation)) * point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = pose_.scale[axis] == 0 ? 0 : point[axis] / pose_.scale[axis];
    return point;
}

void Object::setAnchors(Vec2 min, Vec2 max) {
    editRect().anchorMin = min;
    pose_.anchorMax = max;
}

void Object::setPivot(Vec2 pivot) {
    editRect().pivot = pivot;
}

Vec2 Object::size() const {
    checkAlive();
    return pose_.size;
}

void Object::setSize(Vec2 size) {
    editRect().size = size;
}

Vec2 Object::anchoredPosition() const {
    checkAlive();
    return pose_.position;
}

void Object::setAnchoredPosition(Vec2 position) {
    editRect().position = Vec3(position, pose_.position.z);
}

void Object::setMargins(float left, float bottom, float right, float top) {
    const Vec2 before(left, bottom), after(right, top);
    Pose& pose = editRect();
    for (int axis = 0; axis < 2; ++axis) {
        // Where the anchors coincide there is no span to keep a gap to, so that axis keeps its
        // size and position.
        if (pose.anchorMin[axis] == pose.anchorMax[axis]) continue;
        // Gaps of 10 and 20 give a size of -30, that is 30 less than the span; with a pivot of 0.5
        // the position is 10 - 15 = -5.
        pose.size[axis] = -before[axis] - after[axis];
        pose.position[axis] = before[axis] + pose.size[axis] * pose.pivot[axis];
    }
}

Rect Object::rect() const {
    Vec2 extent = size();
    // Anchors that coincide add nothing, so the walk up through the parents can end here.
    if (parent_ && pose_.anchorMin != pose_.anchorMax)
        extent += parent_->rect().size() * (pose_.anchorMax - pose_.anchorMin);
    return {-extent * pose_.pivot, extent * (1.f - pose_.pivot)};
}
