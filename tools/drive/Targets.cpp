/*
 * Works out where an object lies on the screen and asks the pointer code what a finger at that
 * point would reach. reachablePoints() walks the active tree and keeps the points that reach their
 * own object, and whatCanBeTapped() turns those points back into paths. The text lookups stand
 * apart from this and read labels and input fields. Results hold for the current frame's layout,
 * so ask again after the game has stepped.
 */
#include "drive/Targets.h"

#include "engine/base/Text.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace targets {
namespace {

/// The outermost canvas that holds the object; none for a world object.
const Object* outerCanvasOf(const Object& object) {
    const Object* outer = object.get<Canvas>() ? &object : nullptr;
    // Climbs to the top without stopping at the first canvas, so the last one found, the
    // outermost, wins over those nested in it.
    for (Ref<Object> above = object.parent(); above; above = above->parent())
        if (above->get<Canvas>()) outer = &*above;
    return outer;
}

/// A collider hears a press under an image too. A player taps it where it is in view: where no image lies over it, or
/// only the images of its own layer, such as the house's walls and sky around a room, and no panel of another layer.
bool showsCollider(const pointer::Reach& reach, const Object& object) {
    if (reach.collider != &object) return false;
    // Two world objects both have no canvas, so they compare equal: a world image over a world
    // collider does not hide it, while an image on a canvas does.
    return !reach.graphic || outerCanvasOf(*reach.graphic) == outerCanvasOf(object);
}

bool hearsPresses(const Object& object) {
    for (const Ref<Component>& component : object.components())
        if (dynamic_cast<const PointerHandler*>(&*component)) return true;
    return false;
}

void collectReachable(const Object& object, Handlers handlers, List<Vec2>& points) {
    const bool counts =
        object.get<Collider>() || object.get<Control>() || (handlers == Handlers::All && hearsPresses(object));
    if (counts) {
        const Vec2 point = screenPosition(object);
        // A point off the screen gets an empty reach, which matches no object, so the object is
        // left out. Only the middle is tried: one covered there is left out even if its edge is
        // free.
        const pointer::Reach reach = Rect{{0, 0}, screen::size()}.contains(point) ? pointer::reachAt(point)  //
                                                                                  : pointer::Reach{};
        if (reach.tapped == &object || showsCollider(reach, object)) points.add(point);
    }
    for (const Ref<Object>& child : object.children())
        if (child->activeInTree()) collectReachable(*child, handlers, points);
}

}  // namespace

Vec2 screenPosition(const Object& object) {
    const Ref<Collider> collider = object.get<Collider>();
    // A collider's bounds take precedence over the rectangle, whose centre is local and must first
    // go through toWorld.
    return pointer::toScreen(collider ? collider->bounds().center()
                                      : Vec2(object.toWorld(Vec3(object.rect().center(), 0))));
}

Vec2 pointToTap(const Object& object) {
    // This is the only way to succeed. What follows just finds the reason for the error: off the
    // screen, covered, or deaf to taps.
    if (const std::optional<Vec2> point = pointer::tapPointOf(object)) return *point;
    const Vec2 middle = screenPosition(object);
    if (!Rect{{0, 0}, screen::size()}.contains(middle))
        fail("{} is off the screen, at ({:.0f} {:.0f})", object.path(), middle.x, middle.y);
    const pointer::Reach reach = pointer::reachAt(middle);
    if (const Ref<Object> cover = reach.graphic ? reach.graphic : reach.collider)
        fail("a tap on {} would land on {}", object.path(), cover->path());
    fail("nothing in {} takes taps", object.path());
}

List<Vec2> reachablePoints(Handlers handlers) {
    List<Vec2> points;
    collectReachable(scenes::root(), handlers, points);
    return points;
}

std::string whatCanBeTapped() {
    List<std::string> names;
    for (const Vec2& point : reachablePoints()) {
        const pointer::Reach reach = pointer::reachAt(point);
        const bool isButton = reach.tapped && reach.tapped->get<Control>();
        // A button is named first, then a collider, and only without either whatever else takes
        // the tap.
        if (const Ref<Object> target = isButton || !reach.collider ? reach.tapped : reach.collider)
            names.add(target->path());
    }
    return names.empty() ? "no button" : join(names, ", ");
}

std::optional<std::string> textOf(const Object& object) {
    // A field on the same object wins over a label, and its text counts even when the label is
    // disabled.
    if (const Ref<InputField> field = object.get<InputField>()) return field->text;
    if (const Ref<Text> label = object.get<Text>(); label && label->enabled()) return label->text;
    return std::nullopt;
}

std::optional<std::string> textWithin(const Object& object) {
    std::optional<std::string> text = textOf(object);
    // Goes depth first and stops at the first text found. An empty string is a found text too, so
    // an empty label ends the search.
    for (const Ref<Object>& child : object.children())
        if (!text && child->activeInTree()) text = textWithin(*child);
    return text;
}

}  // namespace targets
