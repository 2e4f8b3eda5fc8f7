/*
 * Turns the XML sources of scenes and templates into inert object trees, built on first use and
 * kept by source for later calls. A source is expanded into an outline, from which a builder makes
 * the objects and then links them, coming back through templateAt for other templates. A scene can
 * also be built ahead in steps, one for each call of prepare; modelOf completes such a tree before
 * handing it out. Faults are gathered on the way, then logged or returned.
 */
#include "engine/scene/SceneFile.h"

#include <optional>
#include <set>

#include "engine/assets/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/scene/detail/Builder.h"

namespace scenefile {
namespace {

std::map<const Source*, Ref<Object>>& models() {
    static std::map<const Source*, Ref<Object>> built;
    return built;
}

Ref<Object> templateAt(std::string_view path, Faults& faults);

/// `model` is set before the links are made, so that two templates can point at each other.
void build(const Source& source, Ref<Object>& model, Faults& faults) {
    const Outline outline = expand(source, faults);
    Builder builder(faults, templateAt);
    model = builder.makeObjects(outline);
    builder.link();
}

std::set<std::string, std::less<>>& builtScenes() {
    // The transparent comparison lets a string_view be looked up without making a string of it.
    static std::set<std::string, std::less<>> names;
    return names;
}

/// A scene's tree being built ahead of its load, a part at a time.
struct Preparation {
    std::string scene;
    const Source* source = nullptr;
    Faults faults;
    std::optional<Outline> outline;
    std::optional<Builder> builder;
    bool linked = false;

    /// Returns whether it is done.
    bool advance() {
        // The tree may already stand, since checkAll builds scenes without recording their names;
        // then this first step is also the last. A source that is not found ends the work too, but
        // with `linked` still false.
        if (!source) {
            source = Library::instance().findScene(scene, faults);
            const auto built = source ? models().find(source) : models().end();
            linked = built != models().end() && built->second;
            return !source || linked;
        }
        if (!outline) {
            outline = expand(*source, faults);
        } else if (!builder) {
            builder.emplace(faults, templateAt);
            // The model is in the map from here on, one step before its links are made, which is
            // why modelOf looks at the preparation first.
            models()[source] = builder->makeObjects(*outline);
        } else {
            builder->link();
            linked = true;
        }
        return linked;
    }
};

/// At most one, and only for as long as it is under way.
std::optional<Preparation> preparation;

// A fresh process has built nothing; the models, which are of the content read so far, go with their sources.
const statics::Reset forgetModels(statics::Order::Scenes, [] {
    // Dropped without endPreparation, so its faults go unlogged and its name unrecorded.
    preparation.reset();
    for (const auto& [source, model] : models())
        if (model) destroyNow(model);
    models().clear();
    builtScenes().clear();
});

void endPreparation() {
    // A scene that was not found arrives here unlinked and is not recorded as built.
    if (preparation->linked) builtScenes().emplace(preparation->scene);
    for (const std::string& fault : preparation->faults.all()) logs::error("{}", fault);
    preparation.reset();
}

void completePreparation() {
    // Four steps at most: the source, the outline, the objects, the links.
    while (!preparation->advance()) {
    }
    endPreparation();
}

Ref<Object> modelOf(const Source* source, Faults& faults) {
    if (!source) return {};
    // A tree half built ahead of time is finished before anything uses it.
    if (preparation && preparation->source == source) completePreparation();
    // The reference stays good while build adds other templates to the map, because std::map does
    // not move its entries. A model that has been destroyed tests false and is built again in the
    // same place.
    Ref<Object>& model = models()[source];
    if (!model) build(*source, model, faults);
    return model;
}

Ref<Object> templateAt(std::string_view path, Faults& faults) {
    return modelOf(Library::instance().findTemplate(path, faults), faults);
}

template <class Load>
Ref<Object> loggingFaults(Load load) {
    Faults faults;
    Ref<Object> model = load(faults);
    for (const std::string& fault : faults.all()) logs::error("{}", fault);
    return model;
}

const ContentCheck sceneCheck("scenes", [](ContentReport& report) {
    for (const std::string& fault : checkAll()) report.fault(fault);
});

}  // namespace

Ref<Object> scene(std::string_view name) {
    Ref<Object> model =
        loggingFaults([&](Faults& faults) { return modelOf(Library::instance().findScene(name, faults), faults); });
    if (model) builtScenes().emplace(name);
    return model;
}

bool isBuilt(std::string_view name) {
    // A scene that does not exist counts as built, so that a caller repeating prepare until it is
    // true does not wait forever.
    return builtScenes().contains(name) || !hasScene(name);
}

bool prepare(std::string_view name) {
    // None is left half built.
    if (preparation && preparation->scene != name) completePreparation();
    if (isBuilt(name)) return true;
    if (!preparation) preparation.emplace().scene = name;
    // One step for each call: a scene with nothing built yet gives false three times and true at
    // the fourth call.
    if (!preparation->advance()) return false;
    endPreparation();
    return true;
}

bool hasScene(std::string_view name) {
    return Library::instance().hasScene(name);
}

Ref<Object> fromText(std::string_view name, std::string_view xml) {
    return loggingFaults([&](Faults& faults) {
        Ref<Object> model;
        // The source is a temporary, so its address cannot serve as a key in the map. The tree
        // goes to the caller alone, and each call builds a new one.
        if (std::optional<Element> root = Library::parse(std::string(name), xml, faults))
            build({std::string(name), std::move(*root)}, model, faults);
        return model;
    });
}

List<std::string> checkAll() {
    Faults faults;
    for (const Source* source : Library::instance().readAll(faults))
        if (source->root.tag == "scene" || (!source->fragment && !needsArguments(*source))) modelOf(source, faults);
    return faults.all();
}

List<std::string> unusedComponents() {
    std::set<const ComponentType*> used;
    // Called to fill the map of models; the faults it returns are not used here.
    checkAll();
    for (const auto& [source, model] : models())
        for (const Ref<Component>& component : model->allInChildren<Component>()) used.insert(&component->type());
    List<std::string> unused;
    for (const ComponentType* type : ComponentType::all())
        if (!type->partOfEngine && !used.contains(type)) unused.add(std::string(type->name));
    return unused;
}

}  // namespace scenefile

Ref<Object> findTemplate(std::string_view path) {
    return scenefile::loggingFaults([&](scenefile::Faults& faults) { return scenefile::templateAt(path, faults); });
}

Ref<Object> loadTemplate(std::string_view path) {
    Ref<Object> model = findTemplate(path);
    if (!model) logs::error("there is no template \"{}\"", path);
    return model;
}
