#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"

/// What the driver knows of the interface: where things are, whether a finger reaches them and what they say.
namespace targets {

/// The middle of the object's rectangle or collider, in design pixels.
Vec2 screenPosition(const Object& object);
/// A point at which a finger reaches the object. Throws if it is off the screen or covered.
Vec2 pointToTap(const Object& object);
enum class Handlers { ButtonsAndColliders, All };
/// A point on each button and collider that a finger can reach now; with `All`, also on each object that hears a
/// press of its own, such as a glass to be held.
List<Vec2> reachablePoints(Handlers handlers = Handlers::ButtonsAndColliders);
/// The paths of those buttons and colliders, for an error message.
std::string whatCanBeTapped();

/// What the object's own text or input field says.
std::optional<std::string> textOf(const Object& object);
/// The same, or else that of the first active object below it that has one.
std::optional<std::string> textWithin(const Object& object);

}  // namespace targets
