/*
 * Keeps the registry of component classes, which enrol fills during static initialisation and the
 * lookups read by name or C++ type. A lookup first runs the class's COMPONENT block if that has
 * not happened yet, and the block reports back through addField, addHandler and inherit. Field
 * positions are measured on a temporary sample and then serve other instances of the class.
 */
#include "engine/scene/ComponentType.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>

#include "engine/scene/Fields.h"
#include "engine/scene/detail/Cloner.h"

namespace {

// byType points into byName, which works because a std::map never moves its entries. The keys are
// views, so the names must last as long as the program, as the literals from COMPONENT do.
struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

Registry& registry() {
    static auto* instance = new Registry;
    return *instance;
}

// Described on first use rather than during static initialisation, when a base class may not be enrolled yet.
const ComponentType& described(ComponentType& type) {
    // Clearing the pointer first makes the block run only once. A BASE line in it comes back here
    // through of() for the base class.
    if (const auto describe = std::exchange(type.describe, nullptr)) {
        const std::unique_ptr<Component> sample(type.construct());
        describe(type, *sample);
    }
    return type;
}

template <class Info>
const Info* named(const List<Info>& infos, std::string_view name) {
    const int index = infos.indexIf([&](const Info& info) { return info.name == name; });
    return index < 0 ? nullptr : &infos[index];
}

template <class Info>
void addOrReplace(List<Info>& infos, Info info) {
    // A name declared again, such as a field taken over from a base class, replaces the earlier
    // entry and moves to the end.
    infos.removeIf([&](const Info& old) { return old.name == info.name; });
    infos.add(std::move(info));
}

}  // namespace

bool ComponentType::enrol(const std::type_info& type, ComponentType description) {
    const std::string_view name = description.name;
    const auto [entry, isNew] = registry().byName.emplace(name, std::move(description));
    if (!isNew) fail("two components are named {}", name);
    registry().byType[type] = &entry->second;
    return true;
}

const ComponentType* ComponentType::find(std::string_view name) {
    const auto entry = registry().byName.find(name);
    return entry == registry().byName.end() ? nullptr : &described(entry->second);
}

const ComponentType& ComponentType::of(const std::type_info& type) {
    const auto entry = registry().byType.find(type);
    if (entry == registry().byType.end()) fail("{} has no COMPONENT block", typeName(type));
    return described(*entry->second);
}

List<const ComponentType*> ComponentType::all() {
    List<const ComponentType*> types;
    for (auto& [name, type] : registry().byName) types.add(&described(type));
    return types;
}

const FieldInfo* ComponentType::field(std::string_view wanted) const {
    return named(fields, wanted);
}

const HandlerInfo* ComponentType::handler(std::string_view wanted) const {
    return named(handlers, wanted);
}

// Appends without looking for equal names and overwrites runOrder and validate, so BASE has to
// come before the class's own declarations.
void ComponentType::inherit(const ComponentType& base) {
    fields.addAll(base.fields);
    handlers.addAll(base.handlers);
    runOrder = base.runOrder;
    validate = base.validate;
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free, and returns null on failure, when the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

namespace fields {

Entity* twinOf(Entity* original) {
    return Cloner::twinOf(original);
}

void addField(ComponentType& type, Component& sample, const char* name, void* member, const FieldKind& kind,
              bool required) {
    // With the sample at address 1000 and the member at 1024 the offset is 24, which FieldInfo::in
    // adds to a component's address.
    addOrReplace(type.fields, {name, &kind, static_cast<char*>(member) - reinterpret_cast<char*>(&sample), required});
}

void addHandler(ComponentType& type, HandlerInfo handler) {
    addOrReplace(type.handlers, std::move(handler));
}

}  // namespace fields
