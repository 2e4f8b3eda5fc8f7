#include "engine/ui/Graphic.h"

#include "engine/input/Collider.h"
#include "engine/ui/Control.h"

RunningSet<Graphic, &Graphic::slot_> Graphic::running_;

bool Graphic::covers(Vec2 world) const {
    const std::optional<Vec2> point = pointOn(object(), world);
    return point && object().rect().contains(*point);
}

float Graphic::shownGrey() const {
    const Ref<Control> control = object().getInParents<Control>();
    return control && !control->interactable ? 1 : grey;
}

void Graphic::onEnable() {
    running_.add(*this);
}

void Graphic::onDisable() {
    running_.remove(*this);
}
