/*
 * Keeps the set of running graphics for taps to search, tests a world point against the rectangle,
 * and works out the grey to draw with.
 */
#include "engine/ui/Graphic.h"

#include <utility>

#include "engine/input/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"

RunningSet<Graphic, &Graphic::slot_> Graphic::running_;

bool Graphic::covers(Vec2 world) const {
    const std::optional<Vec2> point = pointOn(object(), world);
    return point && object().rect().contains(*point);
}

float Graphic::shownGrey() const {
    // It is asked for every frame drawn, and most trees stay as they are.
    if (std::exchange(controlFoundIn_, scenes::treeRevision()) != scenes::treeRevision()) {
        const Ref<Control> control = object().getInParents<Control>();
        control_ = control ? &*control : nullptr;
    }
    // Only the control is remembered, not its state, so a change of `interactable` shows at once
    // without a change in the tree.
    return control_ && !control_->interactable ? 1 : grey;
}

void Graphic::onEnable() {
    running_.add(*this);
}

void Graphic::onDisable() {
    running_.remove(*this);
}
