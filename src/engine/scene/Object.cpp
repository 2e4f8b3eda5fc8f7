/*
 * Implements the object tree: parents and children, path lookup, component searches, and creating,
 * copying and destroying. Changes to the tree follow one pattern: Lifecycle puts the object or
 * component in place first, and refresh is called once everything about it is set. Top-level
 * objects hang below a hidden root, which parent() reports as null although the internal parent_
 * pointers do reach it.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/detail/Cloner.h"
#include "engine/scene/detail/Lifecycle.h"

namespace {

// A handle that was never set means the root. One whose object has since been destroyed is an
// error, so that nothing lands at the top level by accident.
Object& parentOrRoot(const Ref<Object>& parent) {
    if (!parent.wasSet()) return Lifecycle::root();
    if (!parent) fail("the parent \"{}\" has been destroyed", parent->name);
    return *parent;
}

// Leaves the refresh to the caller, which may still want to position the copy. The parent is
// checked first, so a destroyed one fails before anything is copied.
Ref<Object> placeCopy(const Ref<Object>& original, const Ref<Object>& parent) {
    Object& home = parentOrRoot(parent);
    Ref<Object> copy = Cloner::copy(*original);
    copy->name += "(Clone)";
    Lifecycle::adopt(home, *copy);
    return copy;
}

}  // namespace

Object::Object() = default;

Object::~Object() {
    // A child that outlives this object must not keep a pointer to it.
    for (const Ref<Object>& child : children_) child->parent_ = nullptr;
}

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    Object& home = parentOrRoot(parent);
    Ref<Object> object = Lifecycle::makeInert(std::move(name));
    Lifecycle::adopt(home, *object);
    Lifecycle::refresh(*object);
    return object;
}

void Object::failDestroyed() const {
    fail("the object \"{}\" has been destroyed", name);
}

void Object::failMissing(const std::type_info& type) const {
    fail("\"{}\" has no {}", path(), typeName(type));
}

bool Object::active() const {
    checkAlive();
    // The object's own flag, whatever its ancestors are set to.
    return active_;
}

void Object::setActive(bool active) {
    checkAlive();
    // The flag is stored before the refresh, and setting the same value again does nothing.
    if (std::exchange(active_, active) != active) Lifecycle::refresh(*this);
}

Ref<Object> Object::parent() const {
    checkAlive();
    return parent_ == &Lifecycle::root() ? nullptr : parent_;
}

void Object::setParent(Ref<Object> parent, Keep keep) {
    checkAlive();
    Object& home = parentOrRoot(parent);
    // Staying with the same parent also keeps the place among the siblings.
    if (&home == parent_) return;
    // isWithin counts the object itself, so this refuses both itself and its descendants as
    // parent, either of which would close a loop.
    if (home.isWithin(*this)) fail("\"{}\" cannot become a child of its own subtree", path());

    // These depend on the chain of parents, so they have to be read before the move.
    const Vec3 oldPosition = position(), oldRotation = rotation(), oldScale = worldScale();
    Lifecycle::adopt(home, *this);
    if (keep == Keep::World) {
        const Vec3 inherited = home.worldScale();
        // A world scale of 6 below a parent scaled by 2 needs a local scale of 3. On an axis where
        // the parent's scale is 0 no value would do, and the local one stays.
        for (int axis = 0; axis < 3; ++axis)
            if (inherited[axis] != 0) editPose().scale[axis] = oldScale[axis] / inherited[axis];
        setRotation(oldRotation);
        setPosition(oldPosition);
    }
    Lifecycle::refresh(*this);
}

const List<Ref<Object>>& Object::children() const {
    checkAlive();
    return children_;
}

int Object::siblingIndex() const {
    checkAlive();
    return parent_ ? parent_->children_.indexIf([&](const Ref<Object>& sibling) { return sibling == this; }) : 0;
}

void Object::setSiblingIndex(int index) {
    checkAlive();
    if (!parent_) return;
    List<Ref<Object>>& siblings = parent_->children_;
    siblings.remove(this);
    // The index counts without the object itself: moving A to 2 in A B C D gives B C A D. An index
    // outside the remaining siblings puts it last.
    siblings.insert(siblings.hasIndex(index) ? index : siblings.size(), this);
    Lifecycle::treeEdited();
}

bool Object::isWithin(const Object& ancestor) const {
    for (const Object* object = this; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

std::string Object::path() const {
    // The root's empty name ends the path, so a button reads "Canvas/Row/Button", with no leading
    // slash.
    return parent_ && !parent_->name.empty() ? parent_->path() + "/" + name : name;
}

// Takes one step at a time and gives null as soon as one fails; an empty path gives the object
// itself. From a button, "../Row" goes to the parent and then to its first child named "Row". A
// leading "/" starts at the top of the tree.
Ref<Object> Object::find(std::string_view path) const {
    checkAlive();
    auto* object = const_cast<Object*>(this);
    if (path.starts_with('/')) {
        while (object->parent_) object = object->parent_;
        path.remove_prefix(1);
    }
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Removes the step and its slash; the last step has no slash, hence the minimum.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            object = object->parent_;
        } else if (step != ".") {
            const int index = object->children_.indexIf([&](const Ref<Object>& child) { return child->name == step; });
            object = index < 0 ? nullptr : &*object->children_[index];
        }
    }
    return object;
}

Ref<Object> Object::at(std::string_view wanted) const {
    Ref<Object> object = find(wanted);
    if (!object) fail("\"{}\" has no \"{}\"", path(), wanted);
    return object;
}

const List<Ref<Component>>& Object::components() const {
    checkAlive();
    return components_;
}

Component* Object::findComponent(ComponentTest test) const {
    for (const Ref<Component>& component : components())
        if (test(&*component)) return &*component;
    return nullptr;
}

// Depth first, with the object's own components before those of its children.
Component* Object::findComponentBelow(ComponentTest test) const {
    if (Component* own = findComponent(test)) return own;
    for (const Ref<Object>& child : children_)
        if (Component* found = child->findComponentBelow(test)) return found;
    return nullptr;
}

Component* Object::findComponentAbove(ComponentTest test) const {
    if (Component* own = findComponent(test)) return own;
    // Uses parent_ rather than parent(), so the search includes the hidden root.
    return parent_ ? parent_->findComponentAbove(test) : nullptr;
}

void Object::collectComponents(ComponentTest test, List<Component*>& found) const {
    for (const Ref<Component>& component : components())
        if (test(&*component)) found.add(&*component);
    for (const Ref<Object>& child : children_) child->collectComponents(test, found);
}

Component* Object::addComponent(const std::type_info& type) {
    checkAlive();
    Component& component = Lifecycle::attach(*this, ComponentType::of(type));
    Lifecycle::refresh(component);
    return &component;
}

Ref<Object> instantiate(const Ref<Object>& original, Ref<Object> parent) {
    Ref<Object> copy = placeCopy(original, parent);
    Lifecycle::refresh(*copy);
    return copy;
}

Ref<Object> instantiate(const Ref<Object>& original, Vec3 position, Ref<Object> parent) {
    Ref<Object> copy = placeCopy(original, parent);
    // Set after the copy has its parent but before the refresh, so that whatever the refresh sets
    // going finds the copy in its place.
    copy->setPosition(position);
    Lifecycle::refresh(*copy);
    return copy;
}

void destroy(const Ref<Entity>& target, float delay) {
    // Null and already destroyed targets are ignored.
    if (target) Lifecycle::destroyLater(target, delay);
}

void destroyNow(const Ref<Entity>& target) {
    if (target) Lifecycle::destroyNow(*target);
}

void destroyChildren(const Ref<Object>& parent) {
    // This walks the parent's own list, so it relies on destroy leaving that list unchanged for
    // now.
    for (const Ref<Object>& child : parent->children()) destroy(child);
}
