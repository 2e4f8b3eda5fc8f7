#include "engine/ui/Graphic.h"

#include "engine/input/Collider.h"
#include "engine/ui/Control.h"

namespace {

List<Graphic*> runningGraphics;

}  // namespace

bool Graphic::covers(Vec2 world) const {
    const std::optional<Vec2> point = pointOn(object(), world);
    return point && object().rect().contains(*point);
}

float Graphic::shownGrey() const {
    const Ref<Control> control = object().getInParents<Control>();
    return control && !control->interactable ? 1 : grey;
}

const List<Graphic*>& Graphic::running() {
    return runningGraphics;
}

void Graphic::onEnable() {
    slot_ = runningGraphics.size();
    runningGraphics.add(this);
}

void Graphic::onDisable() {
    if (slot_ < 0) return;
    runningGraphics.last()->slot_ = slot_;
    runningGraphics[slot_] = runningGraphics.last();
    runningGraphics.removeAt(runningGraphics.size() - 1);
    slot_ = -1;
}
