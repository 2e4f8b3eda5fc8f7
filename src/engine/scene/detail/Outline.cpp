/*
 * Expands a parsed source into a plain tree of outlines, with templates, includes, repeats,
 * conditions and variables worked out. expandSource fixes the variables from the parameters, and
 * addElement then handles each child by its tag. An element based on a template goes through
 * baseOf, which expands that template first, and then describe, which lays the element's own
 * attributes and children over the result. Both recurse, so templates may build on templates.
 * Faults are gathered while expansion goes on, so the result may be incomplete.
 */
#include "engine/scene/detail/Outline.h"

#include "engine/base/Text.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/detail/ObjectAttributes.h"
#include "engine/scene/detail/Variables.h"

namespace scenefile {
namespace {

// 32 nested templates are expanded and the next is refused, which ends a template that uses
// itself. Uses side by side do not add up.
constexpr int deepestUse = 32;
constexpr int mostRounds = 10000;

struct Parameter {
    std::string name;
    // Absent means the parameter is required; an empty fallback still makes it optional.
    std::optional<std::string> fallback;
};

List<Parameter> parametersOf(const Source& source) {
    List<Parameter> parameters;
    const Attribute* declared = source.root.attribute("params");
    if (!declared) return parameters;
    for (std::string_view item : listItems(declared->value, ';')) {
        // For "title;size=2", title is required and size falls back to "2". Only the first equals
        // sign splits, so a fallback may contain more.
        const auto equals = item.find('=');
        if (equals != item.npos)
            parameters.add({trim(item.substr(0, equals)), trim(item.substr(equals + 1))});
        else if (!item.empty())
            parameters.add({std::string(item), {}});
    }
    return parameters;
}

std::optional<Attribute> take(List<Attribute>& attributes, std::string_view name) {
    const int index = attributes.indexIf([&](const Attribute& attribute) { return attribute.name == name; });
    if (index < 0) return {};
    Attribute taken = std::move(attributes[index]);
    attributes.removeAt(index);
    return taken;
}

void overlay(List<Attribute>& attributes, Attribute attribute) {
    const std::optional<Attribute> old = take(attributes, attribute.name);
    // The newer value replaces the old, except that ids add up: "hud" over "panel" becomes "hud
    // panel", and links to either id still find the object.
    if (old && attribute.name == "id") attribute.value += " " + old->value;
    attributes.add(std::move(attribute));
}

void addComponent(Outline& object, Outline::Part part) {
    const int index = object.components.indexIf([&](const Outline::Part& old) { return old.type == part.type; });
    if (index < 0) return object.components.add(std::move(part));
    // A second element of the same type amends the first instead of adding another component.
    for (Attribute& attribute : part.attributes) overlay(object.components[index].attributes, std::move(attribute));
}

// The result points into the tree and holds only until a children list on the way to it changes.
// Where siblings share a name, the first is taken.
Outline* descendant(Outline& object, std::string_view path) {
    Outline* found = &object;
    for (const std::string& step : split(path, '/')) {
        const int index = found->children.indexIf([&](const Outline& child) { return child.name == step; });
        if (index < 0) return nullptr;
        found = &found->children[index];
    }
    return found;
}

// Any other text counts as true, even "no".
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

class Expander {
public:
    explicit Expander(Faults& faults) : faults_(faults) {}

    /// Takes the template's parameters out of `arguments`.
    Outline expandSource(const Source& source, List<Attribute>& arguments, Place usedAt) {
        Variables variables;
        for (const Parameter& parameter : parametersOf(source)) {
            // Taken out, so that describe does not later report the argument as an unknown
            // attribute.
            const std::optional<Attribute> given = take(arguments, parameter.name);
            // A missing parameter is reported and then stands as empty text.
            if (!given && !parameter.fallback)
                faults_.add(usedAt, fmt::format("{} needs the parameter \"{}\"", source.path, parameter.name));
            variables[parameter.name] = given ? given->value : parameter.fallback.value_or("");
        }
        List<Attribute> attributes = resolved(source.root, variables);
        Outline object = baseOf(attributes);
        // Set before describe, where a written name attribute still overrides it.
        object.name = source.root.tag == "scene" ? "" : source.name();
        describe(object, std::move(attributes), source.root, variables);
        return object;
    }

private:
    List<Attribute> resolved(const Element& element, const Variables& variables) {
        List<Attribute> attributes;
        for (const Attribute& written : element.attributes) {
            if (written.name == "params" || written.name == "if" || written.name == "unless") continue;
            if (auto value = resolved(written, variables)) attributes.add({written.name, *value, written.place});
        }
        return attributes;
    }

    std::optional<std::string> resolved(const Attribute& attribute, const Variables& variables) {
        std::optional<std::string> value;
        faults_.attempt(attribute.place, attribute.name, [&] { value = substitute(attribute.value, variables); });
        return value;
    }

    bool isDropped(const Element& element, const Variables& variables) {
        // A failed substitution counts as false, which drops an element with "if" and keeps one
        // with "unless".
        const auto holds = [&](const Attribute& test) { return isTrue(resolved(test, variables).value_or("")); };
        const Attribute *wanted = element.attribute("if"), *unwanted = element.attribute("unless");
        return (wanted && !holds(*wanted)) || (unwanted && holds(*unwanted));
    }

    /// What the `template` attribute names, or else an empty object.
    Outline baseOf(List<Attribute>& attributes) {
        const std::optional<Attribute> path = take(attributes, "template");
        if (!path) return {};
        const Source* source = Library::instance().findTemplate(path->value, faults_);
        if (!source || depth_ >= deepestUse) {
            faults_.add(path->place,
                        source ? "this template uses itself" : fmt::format("there is no template \"{}\"", path->value));
            // The others may have been arguments for the template; left here, each would be
            // reported as unknown on top of this fault.
            attributes.removeIf([](const Attribute& attribute) { return !isObjectAttribute(attribute.name); });
            return {};
        }
        ++depth_;
        // Removes the arguments that the template declares; what remains in attributes is for
        // describe.
        Outline object = expandSource(*source, attributes, path->place);
        --depth_;
        return object;
    }

    // Works over whatever the object already holds: new attributes win, and existing children stay
    // in front of the new ones.
    void describe(Outline& object, List<Attribute> attributes, const Element& element, const Variables& variables) {
        if (const auto name = take(attributes, "name")) object.name = name->value;
        for (Attribute& attribute : attributes) {
            if (isObjectAttribute(attribute.name))
                overlay(object.attributes, std::move(attribute));
            else
                faults_.add(attribute.place, fmt::format("unknown attribute \"{}\"", attribute.name));
        }
        for (const Element& child : element.children) addElement(object, child, variables);
    }

    void addElement(Outline& parent, const Element& element, const Variables& variables) {
        if (isDropped(element, variables)) return;
        List<Attribute> attributes = resolved(element, variables);
        if (element.tag == "object" || element.tag == "use") {
            Outline object = baseOf(attributes);
            describe(object, std::move(attributes), element, variables);
            // Reached only when neither the element nor its template gave a name.
            if (object.name.empty()) object.name = element.tag;
            parent.children.add(std::move(object));
        } else if (element.tag == "include") {
            include(parent, std::move(attributes), element, variables);
        } else if (element.tag == "at") {
            amend(parent, std::move(attributes), element, variables);
        } else if (element.tag == "repeat") {
            repeat(parent, std::move(attributes), element, variables);
        } else if (element.attribute("name")) {
            addComponentObject(parent, std::move(attributes), element, variables);
        } else {
            if (!element.children.empty()) faults_.add(element.place, "a component with children needs a name");
            addComponent(parent, {element.tag, std::move(attributes), element.place});
        }
    }

    void addComponentObject(Outline& parent, List<Attribute> attributes, const Element& element,
                            const Variables& variables) {
        Outline::Part part{element.tag, {}, element.place};
        List<Attribute> ofObject;
        // With name "lamp", a pos and a field color, name and pos go to the new object and color
        // to its component.
        for (Attribute& attribute : attributes)
            (isObjectAttribute(attribute.name) ? ofObject : part.attributes).add(std::move(attribute));
        Outline object;
        object.components.add(std::move(part));
        describe(object, std::move(ofObject), element, variables);
        parent.children.add(std::move(object));
    }

    void include(Outline& parent, List<Attribute> attributes, const Element& element, const Variables& variables) {
        Outline included = baseOf(attributes);
        describe(included, std::move(attributes), element, variables);
        // Only components and children are passed on; the included object's own name and
        // attributes are dropped. Components merge by type, children are appended.
        for (Outline::Part& part : included.components) addComponent(parent, std::move(part));
        for (Outline& child : included.children) parent.children.add(std::move(child));
    }

    void amend(Outline& parent, List<Attribute> attributes, const Element& element, const Variables& variables) {
        const std::string path = take(attributes, "path").value_or(Attribute{}).value;
        // Finds only what has been added so far, so the target must come earlier in the source or
        // from the template.
        if (Outline* target = descendant(parent, path))
            describe(*target, std::move(attributes), element, variables);
        else
            faults_.add(element.place, fmt::format("\"{}\" has no \"{}\"", parent.name, path));
    }

    // Works on its own copy of the variables, so the names set in the loop end with it.
    void repeat(Outline& parent, List<Attribute> lists, const Element& element, Variables variables) {
        const std::optional<Attribute> count = take(lists, "count");
        // Without a count the first list sets the rounds. -1 marks a missing or unreadable count
        // and fails the check below, while 0 is valid and adds nothing.
        int rounds = lists.empty() ? -1 : listItems(lists[0].value).size();
        if (count) rounds = tryParseInt(count->value).value_or(-1);
        const auto misfits = [&](const Attribute& list) { return listItems(list.value).size() != rounds; };
        if (rounds < 0 || rounds > mostRounds || lists.indexIf(misfits) >= 0)
            return faults_.add(element.place, "a repeat needs a count, and that many items in each list");
        for (int round = 0; round < rounds; ++round) {
            variables["i"] = toText(round);
            variables["n"] = toText(round + 1);
            // With three items, i runs through 0, 1, 2 and n through 1, 2, 3 while each list gives
            // its matching item. Lists come last, so one named i replaces the index.
            for (const Attribute& list : lists) variables[list.name] = listItems(list.value)[round];
            for (const Element& child : element.children) addElement(parent, child, variables);
        }
    }

    Faults& faults_;
    int depth_ = 0;
};

}  // namespace

// A source expanded by itself gets no arguments, so its required parameters are reported at its
// root.
Outline expand(const Source& source, Faults& faults) {
    List<Attribute> noArguments;
    return Expander(faults).expandSource(source, noArguments, source.root.place);
}

// One parameter without a fallback is enough, since expand has nothing to fill it with.
bool needsArguments(const Source& source) {
    return parametersOf(source).indexIf([](const Parameter& parameter) { return !parameter.fallback; }) >= 0;
}

}  // namespace scenefile
