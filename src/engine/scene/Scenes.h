#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Frame.h"

namespace scenes {

/// Replaces the scene at the end of this frame with the one in the file <name>.xml under content/scenes.
/// Throws if there is no such scene.
void load(std::string_view name);
/// The same with a scene file's text, for tests and tools.
void loadText(std::string_view name, std::string xml);
/// Resumes a routine, of an object that survives, once the load has happened.
Wait loaded();
bool isLoading();
/// Does the work of a first load of that scene ahead of it, a part at each call: reading, expanding and building the
/// tree that each load copies. True once a load has nothing left to build. For a frame or a few before the load.
bool prepare(std::string_view name);
bool isPrepared(std::string_view name);
bool exists(std::string_view name);
/// Empty before the first load.
const std::string& current();
/// Grows by one with each load.
int loadCount();

/// The nameless parent of the objects at the top of the scene.
Object& root();
/// Moves the object to the top of the scene and lets it survive scene loads.
void keep(Object& object);
/// Destroys everything, kept objects too: the end of the program.
void clear();

/// Objects and components in memory, destroyed or not. Tests watch it for leaks.
int entityCount();

/// Moves on whenever an object or component joins or leaves the tree, moves within it, or starts or stops running.
/// What is worked out from the shape of the tree alone holds while it stays.
unsigned long treeRevision();

}  // namespace scenes

/// The first active object of that name anywhere in the scene; "a/b" continues from such an object. Absent for none.
Ref<Object> findActive(std::string_view path);

/// The first T in the scene, on inactive objects too. It walks the whole tree. Absent for none.
template <class T>
Ref<T> findInScene() {
    return scenes::root().getInChildren<T>();
}

/// Like `findInScene`, but what it finds is remembered until it is destroyed or its scene is left, so that asking each
/// frame is cheap.
template <class T>
Ref<T> knownInScene() {
    static Ref<T> known;
    // Let go with the scene, which frees its memory with the rest of it.
    [[maybe_unused]] static const bool forgets = frame::addHook(frame::Phase::SceneLeft, [] { known = {}; });
    if (!known) known = findInScene<T>();
    return known;
}

[[noreturn]] void failNotInScene(const std::type_info& type);

/// The scene's one T, remembered between calls. Throws if the scene has none.
template <class T>
T& inScene() {
    static Ref<T> known;
    if (!known) known = findInScene<T>();
    if (!known) failNotInScene(typeid(T));
    return *known;
}
