/*
 * Passes a component's changes of state on to `Lifecycle`, and its routines to `Scheduler` with
 * the component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/Scheduler.h"

Component::Component() = default;
Component::~Component() = default;

Object& Component::object() const {
    if (!alive()) fail("the {} of \"{}\" has been destroyed", type_->name, object_->name);
    return *object_;
}

void Component::setEnabled(bool enabled) {
    // `object()` comes first, so a destroyed component fails before its flag changes.
    const bool inScene = object().activeInTree();
    if (std::exchange(enabled_, enabled) != enabled && inScene && created_) Lifecycle::refresh(*this);
}

void Component::setIdle(bool idle) {
    // Only the change from idle to busy calls `list`; going idle just sets the flag.
    if (std::exchange(idle_, idle) && !idle) Lifecycle::list(*this);
}

StartedRoutine Component::start(Routine routine) {
    return Scheduler::start(*this, {}, std::move(routine));
}

StartedRoutine Component::start(std::string_view name, Routine routine) {
    return Scheduler::start(*this, name, std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
    Scheduler::stop(*this, name);
}

void Component::stopAllRoutines() {
    Scheduler::stopAll(*this);
}
