/*
 * Copies a subtree in three walks over the original: one builds the copies and notes each in its
 * original's twin_, one copies the fields, and one clears the notes. Fields wait until the whole
 * shape exists because a reference may point anywhere in the subtree, and twinOf must already know
 * the counterpart.
 */
#include "engine/scene/detail/Cloner.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/detail/Lifecycle.h"

Ref<Object> Cloner::copy(Object& original) {
    original.checkAlive();
    Ref<Object> copy = copyShape(original);
    copyFields(original);
    forgetTwins(original);
    return copy;
}

Ref<Object> Cloner::copyShape(Object& original) {
    Ref<Object> copy = Lifecycle::makeInert(original.name);
    original.twin_ = copy.entity();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->pose_ = original.pose_;
    copy->active_ = original.active_;
    copy->components_.reserve(original.components_.size());
    for (const Ref<Component>& component : original.components_) {
        Component& twin = Lifecycle::attach(*copy, component->type());
        // Written directly, with no refresh, as the copy is still outside the scene.
        twin.enabled_ = component->enabled_;
        component->twin_ = &twin;
    }
    copy->children_.reserve(original.children_.size());
    for (const Ref<Object>& child : original.children_) Lifecycle::adopt(*copy, *copyShape(*child));
    return copy;
}

void Cloner::copyFields(Object& original) {
    for (const Ref<Component>& component : original.components_) {
        auto& twin = static_cast<Component&>(*component->twin_);
        for (const FieldInfo& field : component->type().fields)
            field.kind->copy(field.in(twin), twin, field.in(*component));
    }
    for (const Ref<Object>& child : original.children_) copyFields(*child);
}

// Left in place, the marks would send references in a later copy to this one.
void Cloner::forgetTwins(Object& original) {
    original.twin_ = nullptr;
    for (const Ref<Component>& component : original.components_) component->twin_ = nullptr;
    for (const Ref<Object>& child : original.children_) forgetTwins(*child);
}
