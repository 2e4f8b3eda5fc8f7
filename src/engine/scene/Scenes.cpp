/*
 * Holds one pending request for a scene and carries it out in switchIfAsked: get the model,
 * destroy the old scene, tell the caller, copy the model in. A second request before the switch
 * replaces the first. Building goes to scenefile and changes to the live tree go to Lifecycle.
 */
#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/base/Statics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/detail/Cloner.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/SceneSwitch.h"

namespace {

struct Request {
    std::string name;
    std::optional<std::string> xml;
};

std::optional<Request> request;
std::string currentName;
int loads = 0;

// Depth first, passing over inactive subtrees. A match on the name alone does not end the search:
// for "a/b", an "a" without an active "b" is passed by and a later "a" can still answer.
Ref<Object> findActiveBelow(const Object& parent, std::string_view name, std::string_view rest) {
    for (const Ref<Object>& child : parent.children()) {
        if (!child->activeInTree()) continue;
        if (child->name == name)
            if (Ref<Object> found = child->find(rest); found && found->activeInTree()) return found;
        if (Ref<Object> found = findActiveBelow(*child, name, rest)) return found;
    }
    return {};
}

void enter(const Ref<Object>& model) {
    // A list of its own, so that the loop does not walk a parent's children while they are given
    // another parent.
    const List<Ref<Object>> top = Cloner::copy(*model)->children();
    for (const Ref<Object>& object : top) Lifecycle::adopt(Lifecycle::root(), *object);
    // After the loop, so that the whole scene is in place by then.
    Lifecycle::refresh(top);
}

}  // namespace

namespace scenes {

void load(std::string_view name) {
    if (!exists(name)) fail("there is no scene \"{}\"", name);
    request = Request{std::string(name), {}};
}

void loadText(std::string_view name, std::string xml) {
    request = Request{std::string(name), std::move(xml)};
}

void switchIfAsked(void (*sceneLeft)()) {
    if (!request) return;
    // Emptied before the work starts, so a load asked for during the switch is kept for the next
    // call.
    const Request next = *std::exchange(request, {});
    const Ref<Object> model = next.xml ? scenefile::fromText(next.name, *next.xml) : scenefile::scene(next.name);
    Lifecycle::destroyScene(false);
    sceneLeft();
    // Set after sceneLeft, which still sees the old name, and before the new objects come in,
    // which see their own.
    currentName = next.name;
    ++loads;
    if (model) enter(model);
    // A tree made from text is in no map and has served its purpose once copied.
    if (next.xml) destroyNow(model);
}

Wait loaded() {
    return waitUntil([] { return !isLoading(); });
}

bool isLoading() {
    return request.has_value();
}

bool prepare(std::string_view name) {
    return scenefile::prepare(name);
}

bool isPrepared(std::string_view name) {
    return scenefile::isBuilt(name);
}

bool exists(std::string_view name) {
    return scenefile::hasScene(name);
}

const std::string& current() {
    return currentName;
}

int loadCount() {
    return loads;
}

Object& root() {
    return Lifecycle::root();
}

unsigned long treeRevision() {
    return Lifecycle::treeRevision();
}

void keep(Object& object) {
    object.setParent(nullptr);
    Lifecycle::keep(object);
}

void clear() {
    Lifecycle::destroyScene(true);
}

}  // namespace scenes

namespace {

const statics::Reset resetScenes(statics::Order::Scenes, [] {
    scenes::clear();
    request.reset();
    currentName.clear();
    loads = 0;
});

}  // namespace

Ref<Object> findActive(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    if (name.empty()) {
        Ref<Object> found = scenes::root().find(path);
        return found && found->activeInTree() ? found : nullptr;
    }
    // "a/b" leaves "b". For a plain "a" the min keeps substr from starting past the end, which
    // would throw.
    return findActiveBelow(scenes::root(), name, path.substr(std::min(path.size(), name.size() + 1)));
}

void failNotInScene(const std::type_info& type) {
    fail("the scene \"{}\" has no {}", currentName, typeName(type));
}
