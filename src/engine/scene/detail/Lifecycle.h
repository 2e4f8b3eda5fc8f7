#pragma once

#include "engine/scene/Component.h"

/// Brings objects and components to life, calls their callbacks and ends them. Only the engine's core uses it.
class Lifecycle {
public:
    enum Pass { FixedStep, Update, LateUpdate, PassCount };

    static Object& root();
    /// An object outside the scene, on which nothing runs.
    static Ref<Object> makeInert(std::string name);
    static Component& attach(Object& object, const ComponentType& type);
    /// Moves an object in the tree without any callback; `refresh` must follow if either end is in the scene.
    static void adopt(Object& parent, Object& child);

    /// Brings a subtree in line with its active flags, and runs the callbacks that follow from that.
    static void refresh(Object& object);
    /// The same for several at once: all are active before the first callback runs.
    static void refresh(const List<Ref<Object>>& objects);
    static void refresh(Component& component);
    static void list(Component& component);

    static void runStarts();
    static void runPass(Pass pass);

    static void destroyLater(const Ref<Entity>& target, float delay);
    static void destroyNow(Entity& target);
    static void runDestroys();
    static void keep(Object& object) { object.persistent_ = true; }
    static void destroyScene(bool keptToo);

    static void freeLater(Entity& entity);
    static void freeUnreferenced();

    /// See `scenes::treeRevision`.
    static unsigned long treeRevision() { return treeRevision_; }
    static void treeEdited() { ++treeRevision_; }

private:
    static void markActivity(Object& object, bool parentActive, List<Ref<Component>>& affected);
    static void endObject(Object& object);
    static void announceEnd(Component& component);
    static void bury(Object& object);
    static void bury(Component& component);
    static bool wantsPass(const Component& component);

    static inline unsigned long treeRevision_ = 0;
};
