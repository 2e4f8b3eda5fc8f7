#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

/// What the loader, the copier and the animation system can do with fields of one C++ type.
struct FieldKind {
    enum class Shape { Value, Link, LinkList };

    Shape shape = Shape::Value;
    const std::type_info* type = nullptr;
    /// Values only.
    void (*parse)(void* field, Component& owner, std::string_view text) = nullptr;
    void (*copy)(void* field, Component& owner, const void* original) = nullptr;
    /// How many floats the field is made of; 0 if it is anything else.
    int floats = 0;
    /// Links only: points the field at the object or its fitting component. Throws if it has none.
    void (*link)(void* field, Object& target) = nullptr;
    void (*dropDeadLinks)(void* field) = nullptr;
};

struct FieldInfo {
    std::string_view name;
    const FieldKind* kind = nullptr;
    std::ptrdiff_t offset = 0;
    bool required = false;

    void* in(Component& component) const { return reinterpret_cast<char*>(&component) + offset; }
    /// Null unless the field is exactly a T.
    template <class T>
    T* as(Component& component) const {
        return *kind->type == typeid(T) ? static_cast<T*>(in(component)) : nullptr;
    }
    /// The parts of a float, vector or colour; empty for other fields.
    std::span<float> floats(Component& component) const {
        return {static_cast<float*>(in(component)), static_cast<std::size_t>(kind->floats)};
    }
};

struct HandlerInfo {
    std::string_view name;
    /// An object argument is a path from `sender`.
    std::function<void(Component& receiver, std::string_view argument, Object& sender)> call;
};

/// Everything registered about one component class.
class ComponentType {
public:
    /// Null if no such class is registered.
    static const ComponentType* find(std::string_view name);
    static const ComponentType& of(const std::type_info& type);
    static List<const ComponentType*> all();

    const FieldInfo* field(std::string_view name) const;
    const HandlerInfo* handler(std::string_view name) const;

    std::string_view name;
    List<FieldInfo> fields;
    List<HandlerInfo> handlers;
    /// Lower runs earlier within a frame; equal ones run in the order of their creation.
    int runOrder = 0;
    /// Run on each loaded component once its fields are filled. It throws to report a fault in the file.
    std::function<void(Component&)> validate;

    bool partOfEngine = false;
    bool hasFixedStep = false, hasUpdate = false, hasLateUpdate = false;
    Component* (*construct)() = nullptr;
    bool (*isInstance)(Component*) = nullptr;
    void (*describe)(ComponentType&, Component& sample) = nullptr;

    static bool enrol(const std::type_info& type, ComponentType description);
    void inherit(const ComponentType& base);
};

/// The readable name of a C++ type.
std::string typeName(const std::type_info& type);
