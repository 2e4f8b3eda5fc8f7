/*
 * Keeps the scene's state and decides when component callbacks run. refresh compares what should
 * be active with what is, and calls onCreate, onEnable or onDisable for the difference; runStarts
 * then gives onStart to newly enabled components, and only after that does list enter them for the
 * passes. Destruction marks entities as dying, announces it through callbacks, detaches and buries
 * them, while freeUnreferenced releases memory separately. The lists in world() can change during
 * a callback, which is why loops here work on batches, side lists or indexes.
 */
#include "engine/scene/detail/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/detail/Scheduler.h"
#include "engine/time/Frame.h"

namespace {

// Newcomers wait in joining until the next run of the pass, so a callback that enables a component
// does not disturb the loop over members.
struct PassList {
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> joining;
};

struct Doomed {
    Ref<Entity> target;
    double due;
};

struct World {
    Ref<Object> root;
    std::vector<Ref<Component>> awaitingStart;
    std::array<PassList, Lifecycle::PassCount> passes;
    std::vector<Doomed> doomed;
    /// Destroyed game components, held until the scene is left because timers and listeners may point at them.
    std::vector<Ref<Component>> buried;
    std::vector<Entity*> unreferenced;
    unsigned long lastSerial = 0;
};

// Never destroyed: static handles are released after main has returned.
World& world() {
    static auto* instance = new World;
    return *instance;
}

// A std::exception from a callback is logged and goes no further, so the remaining components
// still get their turn.
void call(Component& component, void (Component::*callback)(), const char* name) {
    try {
        (component.*callback)();
    } catch (const std::exception& failure) {
        logs::error("{}::{}: {}", component.type().name, name, failure.what());
    }
}

}  // namespace

Object& Lifecycle::root() {
    Ref<Object>& root = world().root;
    if (!root) {
        root = makeInert("");
        // Set by hand: the root has no parent to take its activity from, and refresh would compute
        // false.
        root->activeInTree_ = true;
    }
    return *root;
}

Ref<Object> Lifecycle::makeInert(std::string name) {
    Ref<Object> object = new Object;
    object->name = std::move(name);
    return object;
}

Component& Lifecycle::attach(Object& object, const ComponentType& type) {
    Component* component = type.construct();
    component->type_ = &type;
    component->object_ = object;
    // Serials rise with creation and break ties between equal run orders in runPass.
    component->serial_ = ++world().lastSerial;
    object.components_.add(component);
    treeEdited();
    return *component;
}

void Lifecycle::adopt(Object& parent, Object& child) {
    // Holds the child while it is in neither list; the old parent may have had the only handle.
    const Ref<Object> held = child;
    if (child.parent_) child.parent_->children_.remove(held);
    child.parent_ = &parent;
    parent.children_.add(held);
    treeEdited();
    child.markMoved();
}

void Lifecycle::refresh(Object& object) {
    List<Ref<Component>> affected;
    markActivity(object, object.parent_ && object.parent_->activeInTree_, affected);
    for (const Ref<Component>& component : affected) refresh(*component);
}

void Lifecycle::refresh(const List<Ref<Object>>& objects) {
    List<Ref<Component>> affected;
    for (const Ref<Object>& object : objects) markActivity(*object, object->parent_->activeInTree_, affected);
    for (const Ref<Component>& component : affected) refresh(*component);
}

// The whole subtree changes before any callback runs, so that callbacks see a consistent tree.
void Lifecycle::markActivity(Object& object, bool parentActive, List<Ref<Component>>& affected) {
    const bool active = parentActive && object.active_ && !object.dying_;
    // An unchanged object changes nothing below it, so the walk ends. A child switched off by
    // itself stays untouched when its parent goes off.
    if (active == object.activeInTree_) return;
    object.activeInTree_ = active;
    treeEdited();
    for (const Ref<Component>& component : object.components_) {
        affected.add(component);
        if (!active) Scheduler::stopAll(*component);
    }
    for (const Ref<Object>& child : object.children_) markActivity(*child, active, affected);
}

void Lifecycle::refresh(Component& component) {
    // Asked again after onCreate, which may destroy the component or deactivate its object.
    // onCreate needs only an active object, so a disabled component gets it too.
    const auto onActiveObject = [&] { return !component.dying_ && component.object_->activeInTree_; };
    if (!component.created_ && onActiveObject()) {
        component.created_ = true;
        call(component, &Component::onCreate, "onCreate");
    }
    const bool running = component.enabled_ && onActiveObject();
    if (running == component.running_) return;
    // Recorded before the callback, so a nested refresh sees the new state and does not call
    // twice.
    component.running_ = running;
    treeEdited();
    if (!running) return call(component, &Component::onDisable, "onDisable");

    // Switching off and on again before the start can queue a component twice; runStarts skips the
    // second entry.
    if (!component.started_) world().awaitingStart.push_back(component);
    call(component, &Component::onEnable, "onEnable");
    list(component);
}

bool Lifecycle::wantsPass(const Component& component) {
    return component.running_ && component.started_ && !component.idle_;
}

void Lifecycle::list(Component& component) {
    if (!wantsPass(component)) return;
    const ComponentType& type = component.type();
    const bool takesPart[PassCount] = {type.hasFixedStep, type.hasUpdate, type.hasLateUpdate};
    for (int pass = 0; pass < PassCount; ++pass) {
        // Each pass has one bit in listedIn_: 1, 2 and 4 for fixed step, update and late update. A
        // set bit means the component is already a member or joining.
        if (!takesPart[pass] || (component.listedIn_ & (1 << pass))) continue;
        component.listedIn_ |= 1 << pass;
        world().passes[pass].joining.push_back(component);
    }
}

void Lifecycle::runStarts() {
    while (!world().awaitingStart.empty()) {
        // Taken out as a batch because onStart may enable more components, which the outer loop
        // then picks up.
        auto batch = std::exchange(world().awaitingStart, {});
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->type().runOrder; });
        for (const Ref<Component>& component : batch) {
            // A component disabled meanwhile is skipped with started_ still false, so enabling it
            // queues it again.
            if (!component->running_ || component->started_) continue;
            component->started_ = true;
            call(*component, &Component::onStart, "onStart");
            list(*component);
        }
    }
}

void Lifecycle::runPass(Pass pass) {
    static constexpr std::pair<void (Component::*)(), const char*> callbacks[PassCount] = {
        {&Component::onFixedStep, "onFixedStep"},
        {&Component::onUpdate, "onUpdate"},
        {&Component::onLateUpdate, "onLateUpdate"}};
    const auto order = [](const Ref<Component>& member) { return std::pair(member->type().runOrder, member->serial_); };

    auto& [members, joining] = world().passes[pass];
    for (Ref<Component>& newcomer : joining)
        members.insert(std::ranges::upper_bound(members, order(newcomer), {}, order), std::move(newcomer));
    joining.clear();

    bool anyLeft = false;
    for (Ref<Component>& member : members) {
        if (wantsPass(*member)) {
            call(*member, callbacks[pass].first, callbacks[pass].second);
        } else {
            member->listedIn_ &= ~(1 << pass);
            // Only emptied here, since erasing would shift the members under the loop. The cleared
            // bit lets list enter the component again later.
            member = nullptr;
            anyLeft = true;
        }
    }
    if (anyLeft) std::erase_if(members, [](const Ref<Component>& member) { return !member.wasSet(); });
}

void Lifecycle::destroyLater(const Ref<Entity>& target, float delay) {
    world().doomed.push_back({target, frame::time() + delay - Scheduler::timeTolerance});
}

void Lifecycle::runDestroys() {
    auto& doomed = world().doomed;
    const double now = frame::time();
    bool anyDone = false;
    // By index: destroy callbacks may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].target && doomed[i].due > now) continue;
        // A copy, because a callback that dooms more may reallocate the list.
        if (const Ref<Entity> target = doomed[i].target) destroyNow(*target);
        anyDone = true;
    }
    if (anyDone) std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void Lifecycle::destroyNow(Entity& target) {
    if (auto* object = dynamic_cast<Object*>(&target)) return endObject(*object);

    auto& component = static_cast<Component&>(target);
    if (component.dying_) return;
    // Announced while still attached, so callbacks can reach the object.
    announceEnd(component);
    component.object_->components_.remove(component);
    treeEdited();
    bury(component);
}

void Lifecycle::endObject(Object& object) {
    if (object.dying_) return;
    object.dying_ = true;
    refresh(object);
    // A callback may end an ancestor, and this object with it, or move a child out of harm's way.
    if (!object.alive_) return;
    // Collected first, as callbacks may edit the tree; the isWithin test then leaves out
    // components that have moved away.
    List<Component*> components;
    object.collectComponents([](Component*) { return true; }, components);
    for (Component* component : components)
        if (component->object_->isWithin(object)) announceEnd(*component);
    if (object.parent_) object.parent_->children_.remove(object);
    treeEdited();
    bury(object);
}

void Lifecycle::announceEnd(Component& component) {
    if (component.dying_) return;
    // Marked first: refresh then finds the component inactive and calls onDisable, if it was
    // running, ahead of onDestroy. Without an earlier onCreate there is no onDestroy.
    component.dying_ = true;
    refresh(component);
    if (component.created_) call(component, &Component::onDestroy, "onDestroy");
}

void Lifecycle::bury(Object& object) {
    for (const Ref<Object>& child : object.children_) bury(*child);
    for (const Ref<Component>& component : object.components_) bury(*component);
    object.alive_ = false;
    object.dying_ = true;
    object.parent_ = nullptr;
    object.children_.clear();
    object.components_.clear();
}

void Lifecycle::bury(Component& component) {
    if (!component.alive_) return;
    Scheduler::stopAll(component);
    component.alive_ = false;
    component.dying_ = true;
    if (!component.type().partOfEngine) world().buried.push_back(component);
}

void Lifecycle::destroyScene(bool keptToo) {
    const auto goes = [&](const Ref<Object>& object) { return !object->dying_ && (keptToo || !object->persistent_); };
    // Destroy callbacks may make new objects; those belong to the old scene too.
    const List<Ref<Object>>& top = root().children_;
    // Searches from the start after each end, as callbacks may have changed the list. Dying
    // objects are passed over, because endObject returns at once for them and the loop would not
    // finish.
    for (int index = top.indexIf(goes); index >= 0; index = top.indexIf(goes)) endObject(*top[index]);

    // Dead components that point at each other would otherwise stay in memory for good.
    for (const Ref<Component>& component : std::exchange(world().buried, {}))
        for (const FieldInfo& field : component->type().fields)
            if (field.kind->dropDeadLinks) field.kind->dropDeadLinks(field.in(*component));
}

void Lifecycle::freeLater(Entity& entity) {
    if (!std::exchange(entity.awaitingFree_, true)) world().unreferenced.push_back(&entity);
}

void Lifecycle::freeUnreferenced() {
    auto& unreferenced = world().unreferenced;
    // Deleting an entity can release its handles and queue others, so this runs until nothing is
    // left.
    while (!unreferenced.empty()) {
        Entity* entity = unreferenced.back();
        unreferenced.pop_back();
        entity->awaitingFree_ = false;
        // A handle taken since the queuing keeps the entity alive, and the cleared flag lets it be
        // queued again.
        if (entity->handles_ == 0) delete entity;
    }
}
