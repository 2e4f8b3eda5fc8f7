#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class Component;

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// A node of the scene tree: a name, a transform, a rectangle and components.
/// Every operation throws `Error` once the object is destroyed.
class Object final : public Entity {
public:
    /// A new, empty, active object: at the top of the scene unless a parent is given.
    static Ref<Object> create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    std::string name;
    std::string tag;
    std::string layer = "Default";

    // Activity.

    bool active() const;
    /// Active itself and in all its ancestors. A template never is.
    bool activeInTree() const { return activeInTree_; }
    void setActive(bool active);

    // The tree.

    /// Absent at the top of the scene.
    Ref<Object> parent() const;
    /// Goes last among its new siblings. An empty handle means the top of the scene.
    void setParent(Ref<Object> parent, Keep keep = Keep::World);
    const List<Ref<Object>>& children() const;
    int childCount() const { return children().size(); }
    Ref<Object> child(int index) const { return children()[index]; }
    int siblingIndex() const;
    /// An index past the end, or a negative one, means last.
    void setSiblingIndex(int index);
    bool isWithin(const Object& ancestor) const;
    /// "Canvas/Panel/Close".
    std::string path() const;

    /// By name or "a/b/c", inactive ones too; ".." goes up, and a leading "/" starts at the top. Absent for none.
    Ref<Object> find(std::string_view path) const;
    /// Like `find`, but throws an error that names the path.
    Ref<Object> at(std::string_view path) const;
    /// The component of the object at `path`; throws if either is missing.
    template <class T>
    Ref<T> at(std::string_view path) const {
        return at(path)->template require<T>();
    }

    // Components.

    const List<Ref<Component>>& components() const;
    /// The first component that is a T; absent for none.
    template <class T>
    Ref<T> get() const {
        return static_cast<T*>(findComponent(isA<T>));
    }
    template <class T>
    Ref<T> require() const {
        Ref<T> component = get<T>();
        if (!component) failMissing(typeid(T));
        return component;
    }
    /// Searches this object first, then depth first, inactive objects too.
    template <class T>
    Ref<T> getInChildren() const {
        return static_cast<T*>(findComponentBelow(isA<T>));
    }
    template <class T>
    Ref<T> getInParents() const {
        return static_cast<T*>(findComponentAbove(isA<T>));
    }
    template <class T>
    List<Ref<T>> allInChildren() const {
        List<Component*> found;
        collectComponents(isA<T>, found);
        List<Ref<T>> result;
        for (Component* component : found) result.add(static_cast<T*>(component));
        return result;
    }
    /// Runs the creation callback at once if the object is active in the tree.
    template <class T>
    Ref<T> add() {
        return static_cast<T*>(addComponent(typeid(T)));
    }

    // The transform. Angles are degrees, counter-clockwise about z, and read back in 0..360.

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    /// The Vec2 forms keep z.
    void setLocalPosition(Vec2 position);
    Vec3 position() const;
    void setPosition(Vec3 position);
    void setPosition(Vec2 position);

    Vec3 localScale() const;
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    Vec3 worldScale() const;

    Vec3 localRotation() const;
    void setLocalRotation(Vec3 degrees);
    Vec3 rotation() const;
    void setRotation(Vec3 degrees);
    /// Adds to the local angles.
    void rotate(Vec3 degrees);
    /// Turns in the plane until the local +x axis points at a world position.
    void lookAt(Vec3 target);

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const;
    /// An axis of zero scale gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
    // An object that never had any of them set is a plain point and ignores its parent's rectangle.

    bool hasRect() const { return pose_.hasRect; }
    Vec2 anchorMin() const { return pose_.anchorMin; }
    Vec2 anchorMax() const { return pose_.anchorMax; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pose_.pivot; }
    void setPivot(Vec2 pivot);
    /// The size beyond what the anchors span: the whole size unless they are apart.
    Vec2 size() const;
    void setSize(Vec2 size);
    /// The pivot's offset from the anchors.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// Stretched axes: the gaps to the anchors on each side.
    void setMargins(float left, float bottom, float right, float top);
    /// In local space, with the pivot at the origin.
    Rect rect() const;

private:
    friend class Lifecycle;
    friend class Cloner;

    struct Pose {
        Vec3 position;  // From the anchors.
        Vec3 rotation;
        Vec3 scale{1};
        Vec2 size;
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
        bool hasRect = false;
    };

    using ComponentTest = bool (*)(Component*);
    /// `Base` is only there to put off the use of `Component` until it is complete.
    template <class T, class Base = Component>
    static bool isA(Base* component) {
        // A cast that fails compares the names of classes, one by one, and searches walk whole scenes. The answer for
        // each class of component is worked out once.
        static std::unordered_map<const void*, bool> known;
        const auto [entry, isNew] = known.try_emplace(&component->type(), false);
        if (isNew) entry->second = dynamic_cast<T*>(component) != nullptr;
        return entry->second;
    }

    Object();
    void checkAlive() const {
        if (!alive()) failDestroyed();
    }
    [[noreturn]] void failDestroyed() const;
    [[noreturn]] void failMissing(const std::type_info& type) const;
    Component* findComponent(ComponentTest test) const;
    Component* findComponentBelow(ComponentTest test) const;
    Component* findComponentAbove(ComponentTest test) const;
    void collectComponents(ComponentTest test, List<Component*>& found) const;
    Component* addComponent(const std::type_info& type);

    Pose& editPose();
    Pose& editRect();
    void markMoved();
    Vec2 anchorPoint() const;
    glm::mat3 worldTurn() const;

    Object* parent_ = nullptr;
    List<Ref<Object>> children_;
    List<Ref<Component>> components_;
    Pose pose_;
    mutable Mat4 world_;
    mutable bool moved_ = true;
    bool active_ = true;
    bool activeInTree_ = false;
    bool persistent_ = false;
    bool dying_ = false;
};

/// Copies a template or a live subtree, with its inner references remapped, as name + "(Clone)".
/// The copy keeps the original's local pose and goes last under `parent`, or at the top of the scene.
Ref<Object> instantiate(const Ref<Object>& original, Ref<Object> parent = {});
/// The same, at a world position that the creation callbacks already see.
Ref<Object> instantiate(const Ref<Object>& original, Vec3 position, Ref<Object> parent = {});

/// Destroys an object with its subtree, or one component, at the end of the frame in which `delay` scaled seconds
/// have passed. Harmless on an absent handle.
void destroy(const Ref<Entity>& target, float delay = 0);
void destroyNow(const Ref<Entity>& target);
void destroyChildren(const Ref<Object>& parent);

/// The template at content/templates/<path>.xml; the path ignores case. Logs an error and is absent if there is none.
Ref<Object> loadTemplate(std::string_view path);
/// The same, where finding nothing is no fault.
Ref<Object> findTemplate(std::string_view path);
