/*
 * Resolves a script's path by walking the scene tree and matching each object's name and its
 * ancestors' against the path from the last name backwards. all() gathers the matches and then
 * applies a "#" number; one() builds on it and turns none or several into an error that helps mend
 * the path.
 */
#include "drive/Paths.h"

#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"

namespace paths {
namespace {

constexpr int mostListed = 6;

/// Whether `names` up to `last` end at `object`. An empty name is the top if it comes first, and else any run of names.
bool endsAt(const List<std::string>& names, int last, const Ref<Object>& object) {
    if (last < 0) return true;
    if (names[last].empty() && last == 0) return !object;
    if (!object) return false;
    // The run may stop here or swallow one more name. For "Canvas//Close" and Canvas/Pause/Close,
    // Pause is swallowed and then Canvas matches.
    if (names[last].empty()) return endsAt(names, last - 1, object) || endsAt(names, last, object->parent());
    return object->name == names[last] && endsAt(names, last - 1, object->parent());
}

void collect(const Object& parent, const List<std::string>& names, Among among, List<Ref<Object>>& found) {
    for (const Ref<Object>& child : parent.children()) {
        // Skips the whole subtree, as nothing below a hidden object is active in the tree.
        if (among == Among::Active && !child->activeInTree()) continue;
        if (endsAt(names, names.size() - 1, child)) found.add(child);
        collect(*child, names, among, found);
    }
}

}  // namespace

List<Ref<Object>> all(std::string_view path, Among among) {
    const std::size_t hash = path.rfind('#');
    // Numbers count from 1, so "Row#2" takes found[1]. A "#" with no number after it stays part of
    // the name.
    const std::optional<int> number = hash == path.npos ? std::nullopt : tryParseInt(path.substr(hash + 1));
    List<Ref<Object>> found;
    collect(scenes::root(), split(number ? path.substr(0, hash) : path, '/'), among, found);
    if (!number) return found;
    if (!found.hasIndex(*number - 1)) return {};
    return {found[*number - 1]};
}

Ref<Object> one(std::string_view path, Among among) {
    const List<Ref<Object>> found = all(path, among);
    if (found.size() == 1) return found.first();
    if (found.empty()) {
        // Looks again with hidden objects included, only to tell a hidden object from a missing
        // one.
        const List<Ref<Object>> hidden = all(path, Among::All);
        if (!hidden.empty()) fail("{} is hidden", hidden.first()->path());
        fail("there is no {} in the scene {}", path, scenes::current());
    }
    List<std::string> candidates;
    for (const Ref<Object>& object : found) {
        if (candidates.size() < mostListed) candidates.add(object->path());
    }
    fail("{} matches {} objects: {}", path, found.size(), join(candidates, ", "));
}

}  // namespace paths
