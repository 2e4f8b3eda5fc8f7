#pragma once

#include "engine/scene/Object.h"

/// Slides an object to a local position at a constant speed, apart from the timer list. The object must carry a
/// `ClipPlayer`, which switches itself off at the end.
namespace Ulti {

/// These two show the object first.
void MoveTo(const Ref<Object>& obj, Vec2 NewPos, float duration);
void MoveTo(const Ref<Object>& obj, Vec3 NewPos, float duration);
void MoveTo(const Ref<Object>& obj, Vec2 startpos, Vec2 NewPos, float duration, float z);

}  // namespace Ulti
