#pragma once

#include <functional>

#include "engine/anim/Ease.h"
#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class Object;

/// Fire-and-forget motions in scaled time:
///
///     tween::moveTo(coin, target, 0.4f, {.ease = Ease::OutQuad, .local = true});
///
/// A tween starts from where its object is once the delay is over, and then replaces any earlier one of the same kind
/// (move, scale or rotate). It ends exactly on its target, waits while its object is hidden, and ends quietly with it.
namespace tween {

struct Options {
    Ease ease = Ease::OutExpo;
    /// Moves only: the points are in the parent's space instead of the world's.
    bool local = false;
    float delay = 0;
    /// Not called if the tween is stopped or replaced, or its object destroyed.
    std::function<void()> onComplete;
};

void moveTo(Ref<Object> object, Vec3 target, float seconds, Options options = {});
/// Along a smooth curve through the points, at an even pace before easing. It leads in from where the object is.
void moveAlong(Ref<Object> object, List<Vec3> path, float seconds, Options options = {});
void scaleTo(Ref<Object> object, Vec3 localScale, float seconds, Options options = {});
/// To local angles, the short way round.
void rotateTo(Ref<Object> object, Vec3 degrees, float seconds, Options options = {});
/// By any angle: 360 is a full turn.
void rotateBy(Ref<Object> object, Vec3 degrees, float seconds, Options options = {});

/// Leaves the object as it is now.
void stop(const Ref<Object>& object);
bool isRunning(const Ref<Object>& object);

}  // namespace tween
