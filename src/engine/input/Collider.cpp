/*
 * Finds which shape lies under a world point. Running colliders keep themselves in `running_`
 * through `onEnable` and `onDisable`; `atPoint` scans that set, and `isNearer` decides between two
 * hits. `pointOn` first takes the point into the object's own units, so a shape tests itself there
 * without regard to rotation or scale, and `bounds` maps the local box back to the world.
 */
#include "engine/input/Collider.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

RunningSet<Collider, &Collider::slot_> Collider::running_;

namespace {

List<int> placeInTree(const Object& object) {
    const Ref<Object> parent = object.parent();
    List<int> place = parent ? placeInTree(*parent) : List<int>();
    place.add(object.siblingIndex());
    return place;
}

int canvasOrder(const Object& object) {
    const Ref<Canvas> canvas = object.getInParents<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

bool isNearer(const Object& a, const Object& b) {
    if (canvasOrder(a) != canvasOrder(b)) return canvasOrder(a) > canvasOrder(b);
    if (const float gap = b.position().z - a.position().z; std::abs(gap) > 1e-5f) return gap > 0;
    const List<int> placeA = placeInTree(a), placeB = placeInTree(b);
    // The swapped arguments make the later place the nearer one: {0, 2} beats {0, 1, 5}, and a
    // child beats its parent, whose place is a prefix of its own.
    return std::lexicographical_compare(placeB.begin(), placeB.end(), placeA.begin(), placeA.end());
}

}  // namespace

std::optional<Vec2> pointOn(const Object& object, Vec2 world) {
    const Mat4& matrix = object.worldMatrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // Flattened axes have no inverse; a uniform scale below about 1e-7 counts as flat.
    if (std::abs(glm::determinant(axes)) < 1e-14f) return std::nullopt;
    return glm::inverse(axes) * (world - Vec2(matrix[3]));
}

Ref<Collider> Collider::atPoint(Vec2 world, std::string_view layer) {
    Collider* nearest = nullptr;
    for (Collider* collider : running_.members()) {
        if (!collider->contains(world) || (!layer.empty() && collider->object().layer != layer)) continue;
        if (!nearest || isNearer(collider->object(), nearest->object())) nearest = collider;
    }
    return nearest;
}

bool Collider::contains(Vec2 world) const {
    const std::optional<Vec2> point = pointOn(object(), world);
    return point && containsLocal(*point);
}

Rect Collider::bounds() const {
    return transformed(object().worldMatrix(), localBounds());
}

void Collider::onEnable() {
    running_.add(*this);
}

void Collider::onDisable() {
    running_.remove(*this);
}

Rect BoxCollider::localBounds() const {
    const Rect box = extent == Vec2(0) ? object().rect() : Rect{extent * -0.5f, extent * 0.5f};
    return {box.min + center, box.max + center};
}

bool CapsuleCollider::containsLocal(Vec2 point) const {
    const Rect box = localBounds();
    const float radius = std::min(box.size().x, box.size().y) / 2;
    // The nearest point of the middle line. A 4 by 2 box about the origin has radius 1 and a line
    // from x -1 to 1, so (1.9, 0.9) lies 1.27 from (1, 0) and misses.
    const Vec2 onSpine = glm::max(box.min + radius, glm::min(point, box.max - radius));
    return glm::distance(point, onSpine) <= radius;
}

bool PolygonCollider::containsLocal(Vec2 point) const {
    point -= center;
    bool inside = false;
    for (int i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Each edge crossed to the right of the point flips `inside`. A level edge fails the first
        // test, which also keeps the division from meeting zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Rect PolygonCollider::localBounds() const {
    // Starting at the first point keeps the origin out of a box that does not reach it.
    Rect box = points.empty() ? Rect{} : Rect{points.first(), points.first()};
    for (Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return {box.min + center, box.max + center};
}

COMPONENT(BoxCollider) {
    FIELD(center);
    FIELD(extent);
}

COMPONENT(CapsuleCollider) {
    BASE(BoxCollider);
}

COMPONENT(CircleCollider) {
    FIELD(center);
    FIELD(radius);
}

COMPONENT(PolygonCollider) {
    FIELD(center);
    REQUIRED_FIELD(points);
}
