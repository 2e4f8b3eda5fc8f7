#include "core/timers/Cinematic.h"

#include "core/timers/TimeMgr.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(Cinematic) {}

Ref<Object> Cinematic::Create(const Ref<Object>& Gobj, const Ref<Object>& TarGobj, Placement CreType,
                              bool SameScaleAsTar) {
    Ref<Object> made = instantiate(Gobj, TarGobj->position());
    made->setRotation(Vec3(0));
    if (SameScaleAsTar) made->setLocalScale(TarGobj->worldScale());
    if (CreType == Placement::SameLevel)
        made->setParent(TarGobj->parent());
    else
        made->setParent(CreType == Placement::BeChild ? TarGobj : PoolRoot);
    made->setActive(false);
    return made;
}

void Cinematic::onCreate() {
    PoolRoot = Object::create("FxPool");
}

void Cinematic::onUpdate() {
    TimeMgr::GoUpdate(frame::deltaTime());
}

void Cinematic::onDestroy() {
    TimeMgr::RemoveAll();
}

// Destroy callbacks that run after the one above may schedule more, and none of it may reach the next scene.
static const bool dropsLateTimers = frame::addHook(frame::Phase::SceneLeft, TimeMgr::RemoveAll);
