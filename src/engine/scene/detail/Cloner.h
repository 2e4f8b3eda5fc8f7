#pragma once

#include "engine/scene/Component.h"

/// Deep copies of a subtree: its shape, poses and declared fields, with inner references remapped.
class Cloner {
public:
    /// The copy is inert until it is put into the scene.
    static Ref<Object> copy(Object& original);
    static Entity* twinOf(Entity* original) { return original && original->twin_ ? original->twin_ : original; }

private:
    static Ref<Object> copyShape(Object& original);
    static void copyFields(Object& original);
    static void forgetTwins(Object& original);
};
