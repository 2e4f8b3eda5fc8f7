/*
 * Connects the registration macros to the registry. COMPONENT enrols a class through a static
 * variable and defines the function that later describes it; inside that function, the FIELD
 * macros pair a member's offset with the Kind table for its type, and HANDLER wraps a method in a
 * call that converts text to its argument. Loader and copier can then work on fields through
 * untyped pointers, so a field must be handled only with the table declared for it.
 */
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/scene/FieldText.h"

/// Registers a component class, in its source file:
///
///     COMPONENT(WinUI) {
///         FIELD(Gold);            // A handle or list of handles must be bound; a value may keep its default.
///         OPTIONAL_FIELD(Arrow);  // May stay unbound.
///         HANDLER(Next);          // Callable from buttons and clips, with at most one argument.
///     }
// The arguments are names of classes and members, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define COMPONENT(Class)                                                                                     \
    static void describe##Class(ComponentType&, Class&);                                                     \
    static const bool enrolled##Class = fields::enrol<Class, describe##Class>(#Class, fields::partOfEngine); \
    static void describe##Class([[maybe_unused]] ComponentType& type, [[maybe_unused]] Class& self)

// Whether the field is required follows from its type: a Ref<Object> is, an int is not.
#define FIELD(member) fields::declare(type, self, #member, self.member, fields::isLink<decltype(self.member)>)
#define OPTIONAL_FIELD(member) fields::declare(type, self, #member, self.member, false)
/// A value that the file must give.
#define REQUIRED_FIELD(member) fields::declare(type, self, #member, self.member, true)
/// A field whose attribute has another name than the member.
#define NAMED_FIELD(name, member) fields::declare(type, self, name, self.member, fields::isLink<decltype(self.member)>)
#define HANDLER(method) fields::declareHandler(type, #method, &std::remove_reference_t<decltype(self)>::method)
/// Takes over the fields and handlers of a registered base class.
#define BASE(Class) type.inherit(ComponentType::of(typeid(Class)))
#define RUN_ORDER(order) type.runOrder = (order)
/// Names a member function that throws if the loaded fields make no sense together.
#define VALIDATE(method) type.validate = [](Component& loaded) { static_cast<decltype(self)>(loaded).method(); }
// NOLINTEND(bugprone-macro-parentheses)

namespace fields {

#ifdef ORCHARD_ENGINE
// A namespace-scope constexpr is private to each source file, so engine and game sources can each
// have their own value. COMPONENT passes it on as an argument.
constexpr bool partOfEngine = true;
#else
constexpr bool partOfEngine = false;
#endif

// True for exactly the two shapes that the Kind specialisations below treat as links.
template <class T>
constexpr bool isLink = false;
template <class T>
constexpr bool isLink<Ref<T>> = true;
template <class T>
constexpr bool isLink<List<Ref<T>>> = true;

/// During a copy: the copy of `original` if it lies in the copied subtree, else `original` itself.
Entity* twinOf(Entity* original);

// Keeps a copied subtree self-contained: a link from a panel to its own button leads to the copied
// button, while a link to something outside still leads there.
template <class T>
Ref<T> remapped(const Ref<T>& link) {
    return static_cast<T*>(twinOf(link.entity()));
}

// Links are given as objects, so a field for a component takes the fitting one from the target.
template <class T>
Ref<T> linkTo(Object& target) {
    if constexpr (std::is_same_v<T, Object>)
        return target;
    else
        return target.require<T>();
}

// The table of functions for plain values and events. Each casts the untyped pointer straight to
// T, without a check.
template <class T>
struct Kind {
    static void parse(void* field, Component& owner, std::string_view text) {
        if constexpr (std::is_base_of_v<BoundCalls, T>)
            static_cast<T*>(field)->bind(owner, text);
        else
            parseField(*static_cast<T*>(field), text);
    }
    static void copy(void* field, Component& owner, const void* original) {
        // Assigning an event would also take over the original's sender and the listeners added in
        // code. copyBinding takes only the bound calls and makes the new owner their sender.
        if constexpr (std::is_base_of_v<BoundCalls, T>)
            static_cast<T*>(field)->copyBinding(owner, *static_cast<const T*>(original));
        else
            *static_cast<T*>(field) = *static_cast<const T*>(original);
    }
    static constexpr bool madeOfFloats = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                                         std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;
    // Three floats of 4 bytes make a Vec3 12 bytes long, so its count is 3; an int gets 0 despite
    // its equal size to a float.
    static constexpr FieldKind kind{FieldKind::Shape::Value, &typeid(T), parse, copy, madeOfFloats ? sizeof(T) / 4 : 0};
};

// There is no parse function, because a link needs a target object rather than a text.
template <class T>
struct Kind<Ref<T>> {
    static Ref<T>& of(void* field) { return *static_cast<Ref<T>*>(field); }
    static void copy(void* field, Component&, const void* original) {
        of(field) = remapped(*static_cast<const Ref<T>*>(original));
    }
    static void link(void* field, Object& target) { of(field) = linkTo<T>(target); }
    static void drop(void* field) {
        // A Ref to a destroyed object tests false but still refers to it; assigning null lets go
        // of it.
        if (!of(field)) of(field) = nullptr;
    }
    static constexpr FieldKind kind{FieldKind::Shape::Link, &typeid(Ref<T>), nullptr, copy, 0, link, drop};
};

template <class T>
struct Kind<List<Ref<T>>> {
    using Links = List<Ref<T>>;
    static Links& of(void* field) { return *static_cast<Links*>(field); }
    static void copy(void* field, Component&, const void* original) {
        // The new component's constructor may already have filled the list, and the copied links
        // would be added to that.
        of(field).clear();
        for (const Ref<T>& link : *static_cast<const Links*>(original)) of(field).add(remapped(link));
    }
    // Appends, so it is called once for each target, whereas a single link is overwritten.
    static void link(void* field, Object& target) { of(field).add(linkTo<T>(target)); }
    static void drop(void* field) {
        // Dead entries become null but stay in place, so the other entries keep their indices.
        for (Ref<T>& link : of(field)) Kind<Ref<T>>::drop(&link);
    }
    static constexpr FieldKind kind{FieldKind::Shape::LinkList, &typeid(Links), nullptr, copy, 0, link, drop};
};

void addField(ComponentType& type, Component& sample, const char* name, void* member, const FieldKind& kind,
              bool required);
void addHandler(ComponentType& type, HandlerInfo handler);

template <class T>
void declare(ComponentType& type, Component& sample, const char* name, T& member, bool required) {
    // The address of the table can be stored, as it is a static constant. A type that has no
    // parseField overload fails to compile here.
    addField(type, sample, name, &member, Kind<T>::kind, required);
}

// A Ref<Object> is looked up as a path from the sender, a string takes the text as it is, and
// other types go through parseField. So "\n" stays two characters in a string argument, unlike in
// a string field.
template <class T>
T argumentFrom(std::string_view text, Object& sender) {
    if constexpr (std::is_same_v<T, Ref<Object>>) {
        return sender.at(text);
    } else if constexpr (std::is_constructible_v<T, std::string_view>) {
        return T(text);
    } else {
        T value{};
        parseField(value, text);
        return value;
    }
}

template <class Class, class Result, class... Argument>
void declareHandler(ComponentType& type, const char* name, Result (Class::*method)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1, "a handler takes at most one argument");
    auto call = [method](Component& receiver, [[maybe_unused]] std::string_view text, [[maybe_unused]] Object& sender) {
        // Valid only if the receiver is a Class, which callers ensure by taking the handler from
        // the receiver's own type or by testing isInstance.
        Class& self = static_cast<Class&>(receiver);
        // A returned routine has to be started on the receiver. The converted argument is a
        // temporary that ends with the statement, so a routine that uses it after a wait must take
        // it by value.
        if constexpr (std::is_same_v<Result, Routine>)
            receiver.start((self.*method)(argumentFrom<std::decay_t<Argument>>(text, sender)...));
        else
            (self.*method)(argumentFrom<std::decay_t<Argument>>(text, sender)...);
    };
    addHandler(type, {name, call});
}

// Pointers to const methods are a type of their own, which the overload above does not match.
template <class Class, class Result, class... Argument>
void declareHandler(ComponentType& type, const char* name, Result (Class::*method)(Argument...) const) {
    auto call = [method](Component& receiver, [[maybe_unused]] std::string_view text, [[maybe_unused]] Object& sender) {
        (static_cast<Class&>(receiver).*method)(argumentFrom<std::decay_t<Argument>>(text, sender)...);
    };
    addHandler(type, {name, call});
}

// The describing function is a template argument so that the lambda that calls it captures nothing
// and converts to a plain function pointer. No component is created here.
template <class Class, void (*describe)(ComponentType&, Class&)>
bool enrol(const char* name, bool inEngine) {
    using Inherited = void (Component::*)();
    ComponentType type;
    type.name = name;
    type.partOfEngine = inEngine;
    // Without an override, &Class::onUpdate has the type of Component's own member; an override in
    // the class or in a base between changes it. Naming the callback here also requires it to be
    // public.
    type.hasFixedStep = !std::is_same_v<decltype(&Class::onFixedStep), Inherited>;
    type.hasUpdate = !std::is_same_v<decltype(&Class::onUpdate), Inherited>;
    type.hasLateUpdate = !std::is_same_v<decltype(&Class::onLateUpdate), Inherited>;
    type.construct = []() -> Component* { return new Class; };
    type.isInstance = [](Component* component) { return dynamic_cast<Class*>(component) != nullptr; };
    type.describe = [](ComponentType& described, Component& sample) {
        describe(described, static_cast<Class&>(sample));
    };
    return ComponentType::enrol(typeid(Class), std::move(type));
}

}  // namespace fields
