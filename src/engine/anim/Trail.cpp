/*
 * Each draw first records where the object is, then paints the stored marks as a strip of quads in
 * world space. Marks go by age alone, so the ribbon of a resting object shrinks away, and no marks
 * are made while nothing draws the trail.
 */
#include "engine/anim/Trail.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(Trail) {
    BASE(Drawable);
    FIELD(sprite);
    FIELD(blend);
    FIELD(width);
    FIELD(life);
}

void Trail::record() {
    const double now = frame::time();
    const Vec2 position = object().position();
    // With a life of 0 all earlier marks go here, so draw finds a single mark and returns before
    // it divides by life.
    marks_.removeIf([&](const Mark& mark) { return now - mark.time >= life; });
    if (marks_.empty() || !nearlyEqual(marks_.last().position, position)) marks_.add({position, now});
}

void Trail::draw(Painter& painter) {
    record();
    if (marks_.size() < 2) return;
    painter.setBlend(blend);
    painter.setTransform(Mat4(1));

    const float halfWidth = std::abs(object().worldScale().x) * width / 2;
    const auto edge = [&](int index, float side) {
        const Mark& mark = marks_[index];
        const Vec2 along = normalized(marks_[std::min(index + 1, marks_.size() - 1)].position -
                                      marks_[std::max(index - 1, 0)].position);
        // With a life of 0.25, a mark 0.1 seconds old has a youth of 0.6: 60% of the width and
        // opacity.
        const float youth = 1 - static_cast<float>(frame::time() - mark.time) / life;
        return Vertex{mark.position + Vec2(-along.y, along.x) * (side * halfWidth * youth),
                      {youth, (side + 1) / 2},
                      color.withAlpha(color.a * youth)};
    };
    for (int i = 1; i < marks_.size(); ++i)
        painter.quad(sprite, edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1));
}
