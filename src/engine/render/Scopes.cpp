/*
 * Each scope edits the draw state it is handed: one clips it to a rectangle carried into world
 * space, the other adds its order and multiplies its alpha, so nested groups combine.
 */
#include "engine/render/Scopes.h"

#include "engine/scene/Fields.h"

COMPONENT(ClipRect) {
    FIELD(center);
    FIELD(extent);
}

COMPONENT(DrawGroup) {
    FIELD(sortingOrder);
    FIELD(alpha);
}

void ClipRect::apply(DrawState& state) const {
    const Rect area = extent == Vec2(0) ? object().rect() : Rect{center - extent / 2.f, center + extent / 2.f};
    state.clipTo(transformed(object().worldMatrix(), area));
}

void DrawGroup::apply(DrawState& state) const {
    state.order += sortingOrder;
    state.alpha *= alpha;
}
