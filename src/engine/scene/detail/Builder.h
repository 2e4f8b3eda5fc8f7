#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/detail/Outline.h"

namespace scenefile {

/// Makes the inert objects of an outline and fills their components' fields.
class Builder {
public:
    /// Gives the template that an "@path" link names; absent if there is none.
    using TemplateFinder = Ref<Object> (*)(std::string_view path, Faults& faults);

    Builder(Faults& faults, TemplateFinder findTemplate) : faults_(faults), findTemplate_(findTemplate) {}

    /// The objects, their components and plain values. The outline must outlive the builder.
    Ref<Object> makeObjects(const Outline& outline);
    /// Then the handles, which may point anywhere in the tree.
    void link();

private:
    struct Made {
        Ref<Component> component;
        const Outline::Part* part;
    };

    void makeComponent(Object& object, const Outline::Part& part);
    void setValue(Component& component, const Attribute& attribute);
    void bindField(const Made& made, const FieldInfo& field);
    List<Ref<Object>> targetsOf(std::string_view link, Object& from);
    List<Ref<Object>> nearestWithId(std::string_view id, Ref<Object> from, bool searchUpwards) const;

    Faults& faults_;
    TemplateFinder findTemplate_;
    List<Made> made_;
    std::map<std::string, List<Ref<Object>>, std::less<>> ids_;
};

}  // namespace scenefile
