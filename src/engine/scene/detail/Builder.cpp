/*
 * Turns an outline into inert objects in two passes. makeObjects builds the tree, sets plain
 * values and records the ids and components it meets; link then uses these records to bind the
 * fields that refer to other objects, and validates the components last. The split is needed
 * because a reference may name an object that is built later. Problems go to the shared fault
 * list, so one bad attribute does not stop the rest.
 */
#include "engine/scene/detail/Builder.h"

#include "engine/scene/FieldText.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/ObjectAttributes.h"

namespace scenefile {
namespace {

void linkTo(Component& component, const FieldInfo& field, const List<Ref<Object>>& targets) {
    // Only a single link is ambiguous with several targets; other shapes take them all. With no
    // targets the field keeps its value.
    if (field.kind->shape == FieldKind::Shape::Link && targets.size() > 1)
        fail("both \"{}\" and \"{}\" fit", targets[0]->path(), targets[1]->path());
    for (const Ref<Object>& target : targets) field.kind->link(field.in(component), *target);
}

}  // namespace

Ref<Object> Builder::makeObjects(const Outline& outline) {
    Ref<Object> object = Lifecycle::makeInert(outline.name);
    applyObjectAttributes(*object, outline.attributes, faults_);
    for (const Attribute& attribute : outline.attributes) {
        if (attribute.name != "id") continue;
        // An object may carry several ids, as in "hud panel", and is filed under each. The check
        // keeps a repeated id from listing it twice, which linkTo would take for two candidates.
        for (std::string_view id : listItems(attribute.value, ' '))
            if (auto& holders = ids_[std::string(id)]; !holders.contains(object)) holders.add(object);
    }
    for (const Outline::Part& part : outline.components) makeComponent(*object, part);
    for (const Outline& child : outline.children) Lifecycle::adopt(*object, *makeObjects(child));
    return object;
}

void Builder::makeComponent(Object& object, const Outline::Part& part) {
    const ComponentType* type = ComponentType::find(part.type);
    if (!type) return faults_.add(part.place, fmt::format("there is no component {}", part.type));
    Component& component = Lifecycle::attach(object, *type);
    for (const Attribute& attribute : part.attributes)
        faults_.attempt(attribute.place, fmt::format("{}.{}", part.type, attribute.name),
                        [&] { setValue(component, attribute); });
    made_.add({component, &part});
}

void Builder::setValue(Component& component, const Attribute& attribute) {
    if (const FieldInfo* field = component.type().field(attribute.name)) {
        if (field->kind->parse) field->kind->parse(field->in(component), component, attribute.value);
    } else if (attribute.name == "enabled") {
        bool enabled = true;
        parseField(enabled, attribute.value);
        component.setEnabled(enabled);
    } else {
        fail("unknown attribute");
    }
}

void Builder::link() {
    // Every field is bound before the first validate call, so a check can follow links into other
    // components.
    for (const Made& made : made_)
        for (const FieldInfo& field : made.component->type().fields) bindField(made, field);
    for (const Made& made : made_)
        if (const auto& validate = made.component->type().validate)
            faults_.attempt(made.part->place, made.part->type, [&] { validate(*made.component); });
}

void Builder::bindField(const Made& made, const FieldInfo& field) {
    const bool isLink = field.kind->shape != FieldKind::Shape::Value;
    if (!isLink && !field.required) return;

    Component& component = *made.component;
    const List<Attribute>& attributes = made.part->attributes;
    const int given = attributes.indexIf([&](const Attribute& attribute) { return attribute.name == field.name; });
    const Place place = given < 0 ? made.part->place : attributes[given].place;
    faults_.attempt(place, fmt::format("{}.{}", made.part->type, field.name), [&] {
        List<Ref<Object>> targets;
        // Without an attribute the field's own name serves as the id. A required field searches
        // outwards through the ancestors, an optional one only inside its own object.
        if (isLink && given < 0) targets = nearestWithId(field.name, component.object(), field.required);
        if (isLink && given >= 0)
            for (std::string_view link : listItems(attributes[given].value))
                targets.addAll(targetsOf(link, component.object()));
        // A required single link must find a target. Required fields of other shapes only have to
        // be written, even if they name nothing.
        const bool mayBeEmpty = !field.required || (given >= 0 && field.kind->shape != FieldKind::Shape::Link);
        if (targets.empty() && !mayBeEmpty) fail("the field is unbound");
        linkTo(component, field, targets);
    });
}

List<Ref<Object>> Builder::targetsOf(std::string_view link, Object& from) {
    if (link.starts_with('@')) {
        const Ref<Object> model = findTemplate_(link.substr(1), faults_);
        if (!model) fail("there is no template \"{}\"", link.substr(1));
        return {model};
    }
    List<Ref<Object>> starts{from};
    if (link.starts_with('#')) {
        // For "#door/hinge" the id is "door", and removing 4 + 2 characters leaves "hinge". For
        // "#door" the min stops at the end and leaves an empty path.
        const std::string_view id = link.substr(1, link.find('/') - 1);
        starts = nearestWithId(id, from, true);
        if (starts.empty()) fail("nothing has the id \"{}\"", id);
        link.remove_prefix(std::min(link.size(), id.size() + 2));
    }
    const bool allChildren = link.ends_with('*');
    if (allChildren) link.remove_suffix(1);

    List<Ref<Object>> targets;
    for (const Ref<Object>& start : starts) {
        if (allChildren)
            targets.addAll(start->at(link)->children());
        else
            targets.add(start->at(link));
    }
    return targets;
}

List<Ref<Object>> Builder::nearestWithId(std::string_view id, Ref<Object> from, bool searchUpwards) const {
    List<Ref<Object>> found;
    const auto holders = ids_.find(id);
    if (holders == ids_.end()) return found;
    // Widens the search one ancestor at a time and stops at the first level with a match. All
    // holders found there are returned, so two equally near ones reach linkTo as an ambiguity.
    for (; from && found.empty(); from = searchUpwards ? from->parent() : nullptr)
        for (const Ref<Object>& holder : holders->second)
            if (holder->isWithin(*from)) found.add(holder);
    return found;
}

}  // namespace scenefile
