/*
 * Moves, scales and turns objects a step each frame. The public calls wrap a plan in a Tween and
 * pass it to launch, which puts it in one shared list; a hook in the animation phase advances the
 * list and then drops what is over. A plan becomes a course only when the tween takes over, so a
 * set course marks a tween as started. Whatever ends a tween just sets its flag, and entries leave
 * the list only in advanceAll, so a completion may start or stop tweens during the walk.
 */
#include "engine/anim/Tween.h"

#include <memory>

#include "engine/anim/Curve.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Frame.h"

namespace tween {
namespace {

enum class Kind { Move, Scale, Rotate };

/// Gives the value for an eased progress.
using Course = std::function<Vec3(float)>;

struct Tween {
    Ref<Object> object;
    Kind kind;
    float seconds;
    Options options;
    /// Lays the course from the value that the object has when the delay is over.
    std::function<Course(Vec3)> plan;

    // Empty until the tween takes over.
    Course course;
    // Counts the delay as well as the motion, and stands still while the object is inactive.
    float clock = 0;
    bool over = false;
};

/// In the order of their creation.
List<std::shared_ptr<Tween>>& tweens() {
    // Never destroyed, so it can still be used while other statics are being torn down.
    static auto& all = *new List<std::shared_ptr<Tween>>;
    return all;
}

Course line(Vec3 from, Vec3 to) {
    // Returning the target itself at 1 avoids the rounding error that the sum could leave.
    return [=](float progress) { return progress == 1 ? to : from + (to - from) * progress; };
}

/// A smooth curve through the points, cut into short straight pieces.
List<Vec3> smoothed(const List<Vec3>& points) {
    constexpr int piecesPerSpan = 12;
    List<Vec3> result;
    for (int i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // The slope at an inner point is half the way between its neighbours, and both spans that
        // meet there use the same one, so the curve has no corner. For 0, 10, 30 the slope at 10
        // is 15 on either side.
        const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.f : to - from;
        const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.f : to - from;
        for (int piece = 0; piece < piecesPerSpan; ++piece) {
            const float u = static_cast<float>(piece) / piecesPerSpan;
            // The added term is zero where a span starts, so the curve passes through each given
            // point. A span leaves out its own end, which the next span or the last add supplies:
            // two points give 12 + 1 results.
            result.add(blend(from, to, eased(Ease::Smooth, u)) + (leaving * (1 - u) - arriving * u) * u * (1 - u));
        }
    }
    result.add(points.last());
    return result;
}

Course evenlyAlong(const List<Vec3>& points) {
    float length = 0;
    for (int i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Captures copies of the points and the length, because the list passed in may be a temporary.
    return [=](float progress) {
        float left = progress * length;
        // Walks the pieces until the distance is used up. With pieces of 3 and 1, a progress of
        // 0.875 is 3.5 along: 3 are taken off and the result lies halfway through the second. From
        // 1 on, the last point is given exactly.
        for (int i = 1; progress < 1 && i < points.size(); ++i) {
            const float piece = glm::distance(points[i - 1], points[i]);
            if (left < piece && piece > 0) return blend(points[i - 1], points[i], left / piece);
            left -= piece;
        }
        return points.last();
    };
}

// The object must be alive; callers check that first.
Vec3 read(const Tween& tween) {
    const Object& object = *tween.object;
    if (tween.kind == Kind::Move) return tween.options.local ? object.localPosition() : object.position();
    return tween.kind == Kind::Scale ? object.localScale() : object.localRotation();
}

void write(const Tween& tween, Vec3 value) {
    Object& object = *tween.object;
    if (tween.kind == Kind::Scale)
        object.setLocalScale(value);
    else if (tween.kind == Kind::Rotate)
        object.setLocalRotation(value);
    else if (tween.options.local)
        object.setLocalPosition(value);
    else
        object.setPosition(value);
}

// Ends only tweens that have started. One still in its delay is left alone and will replace this
// one when its own turn comes.
void takeOver(Tween& tween) {
    for (const auto& other : tweens())
        if (other->course && other->object == tween.object && other->kind == tween.kind) other->over = true;
    // Must follow the loop: a delayed tween is already in the list, and only its empty course
    // keeps it from ending itself.
    tween.course = tween.plan(read(tween));
}

void advance(Tween& tween) {
    // Comes before any access to the object, which may have been destroyed since the last frame.
    if (!tween.object) tween.over = true;
    if (tween.over || !tween.object->activeInTree()) return;
    // Tested before the clock moves on, so a delay that runs out during one frame leads to a
    // takeover in the next. With a delay of 0.1 and frames of 0.06, the third frame takes over and
    // is already 0.08 into the motion.
    if (!tween.course && hasReached(tween.clock, tween.options.delay)) takeOver(tween);
    tween.clock += frame::deltaTime();
    if (!tween.course) return;

    const float elapsed = tween.clock - tween.options.delay;
    tween.over = hasReached(elapsed, tween.seconds);
    // Once over, the progress is exactly 1, with neither easing nor division by the duration.
    write(tween, tween.course(tween.over ? 1 : eased(tween.options.ease, elapsed / tween.seconds)));
    // Runs after the last write and with the flag set, so the callback finds the object at its end
    // and this tween no longer running.
    if (tween.over && tween.options.onComplete) logs::guarded("tween", tween.options.onComplete);
}

void advanceAll() {
    // Those that a completion starts make their first step in the next frame.
    const int count = tweens().size();
    // Goes by index because a completion may add to the list and move its storage. The shared
    // pointers keep the Tween itself in place meanwhile.
    for (int i = 0; i < count; ++i) advance(*tweens()[i]);
    tweens().removeIf([](const auto& tween) { return tween->over; });
}

[[maybe_unused]] const bool hooked = frame::addHook(frame::Phase::Animation, advanceAll);

void launch(Tween tween) {
    if (!tween.object) return;
    // Without a delay the start value is read and earlier tweens are ended during the call itself,
    // but the first write waits for the next advanceAll.
    if (tween.options.delay <= 0) takeOver(tween);
    tweens().add(std::make_shared<Tween>(std::move(tween)));
}

}  // namespace

void moveTo(Ref<Object> object, Vec3 target, float seconds, Options options) {
    launch({object, Kind::Move, seconds, std::move(options), [=](Vec3 from) { return line(from, target); }});
}

void moveAlong(Ref<Object> object, List<Vec3> path, float seconds, Options options) {
    if (path.empty()) fail("a tween's path has no points");
    const auto plan = [path](Vec3 from) {
        List<Vec3> points = path;
        // The start is left out if the path already begins there, as it would add a span of almost
        // no length.
        if (!nearlyEqual(from, points.first())) points.insert(0, from);
        return evenlyAlong(smoothed(points));
    };
    launch({object, Kind::Move, seconds, std::move(options), plan});
}

void scaleTo(Ref<Object> object, Vec3 localScale, float seconds, Options options) {
    launch({object, Kind::Scale, seconds, std::move(options), [=](Vec3 from) { return line(from, localScale); }});
}

void rotateTo(Ref<Object> object, Vec3 degrees, float seconds, Options options) {
    // Shifts the start by whole turns, on each axis, to within half a turn of the target. From 350
    // to 10, the rounded turn count is -1, so the motion runs from -10 to 10.
    const auto plan = [=](Vec3 from) { return line(from + 360.f * glm::round((degrees - from) / 360.f), degrees); };
    launch({object, Kind::Rotate, seconds, std::move(options), plan});
}

void rotateBy(Ref<Object> object, Vec3 degrees, float seconds, Options options) {
    launch({object, Kind::Rotate, seconds, std::move(options), [=](Vec3 from) { return line(from, from + degrees); }});
}

// Also cancels tweens that are still in their delay.
void stop(const Ref<Object>& object) {
    for (const auto& tween : tweens())
        if (tween->object == object) tween->over = true;
}

// A tween waiting out its delay counts as running.
bool isRunning(const Ref<Object>& object) {
    return object && tweens().indexIf([&](const auto& tween) { return tween->object == object && !tween->over; }) >= 0;
}

}  // namespace tween
