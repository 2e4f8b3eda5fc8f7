#include "engine/render/Drawable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

COMPONENT(Drawable) {
    FIELD(color);
    FIELD(sortingOrder);
}

namespace {

/// Fine enough for steps of 0.0005, and coarse enough to hide the rounding errors of a chain of transforms.
constexpr float depthStepsPerUnit = 10000;

enum class Role { Other, Drawable, Scope };

/// Remembered for each class, since the whole tree is walked for every frame drawn.
Role roleOf(Component& component) {
    // Most objects hold the classes that the last few held, so a small table by address answers before the map.
    struct Known {
        const ComponentType* type = nullptr;
        Role role = Role::Other;
    };
    static std::array<Known, 64> recent;
    static std::unordered_map<const ComponentType*, Role> roles;
    const ComponentType* const type = &component.type();
    Known& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
    if (slot.type == type) return slot.role;
    const auto [entry, isNew] = roles.try_emplace(type, Role::Other);
    if (isNew && dynamic_cast<Drawable*>(&component)) entry->second = Role::Drawable;
    if (isNew && dynamic_cast<DrawScope*>(&component)) entry->second = Role::Scope;
    slot = {type, entry->second};
    return entry->second;
}

void applyScopes(const Object& object, DrawState& state) {
    for (const Ref<Component>& component : object.components())
        if (component->running() && roleOf(*component) == Role::Scope) static_cast<DrawScope&>(*component).apply(state);
}

void collect(const Object& object, DrawState state, const DrawFilter& keep, std::vector<DrawItem>& items) {
    // One pass over the components: the scopes apply to all the drawables of their object, whatever their order.
    const std::size_t first = items.size();
    for (const Ref<Component>& component : object.components()) {
        if (!component->running()) continue;
        const Role role = roleOf(*component);
        if (role == Role::Scope) static_cast<DrawScope&>(*component).apply(state);
        if (role == Role::Drawable) items.push_back({&static_cast<Drawable&>(*component), {}, 0});
    }
    if (items.size() > first) {
        const long depth = std::lrint(object.worldMatrix()[3].z * depthStepsPerUnit);
        std::size_t kept = first;
        for (std::size_t i = first; i < items.size(); ++i) {
            Drawable* const drawable = items[i].drawable;
            if (keep && !keep(*drawable, state)) continue;
            DrawItem& item = items[kept++];
            item = {drawable, state, depth};
            item.state.order += drawable->sortingOrder;
        }
        items.resize(kept);
    }
    for (const Ref<Object>& child : object.children())
        if (child->activeInTree()) collect(*child, state, keep, items);
}

bool drawnBefore(const DrawItem& a, const DrawItem& b) {
    return a.state.order != b.state.order ? a.state.order < b.state.order : a.depth > b.depth;
}

/// The running drawables and scopes of the scene in tree order, which hold while the tree keeps its shape: only what
/// the scopes make of them, their sorting orders and their depths are read again for each frame.
class SceneOutline {
public:
    std::vector<DrawItem> order() {
        const std::vector<DrawItem> items = inTreeOrder();
        // Most frames keep the last frame's order, which then only needs checking.
        std::vector<DrawItem> sorted;
        sorted.reserve(items.size());
        if (sorting_.size() == items.size()) {
            for (const std::size_t i : sorting_) sorted.push_back(items[i]);
            bool keeps = true;
            for (std::size_t k = 1; k < sorted.size() && keeps; ++k)
                keeps = drawnBefore(sorted[k - 1], sorted[k]) ||
                        (!drawnBefore(sorted[k], sorted[k - 1]) && sorting_[k - 1] < sorting_[k]);
            if (keeps) return sorted;
            sorted.clear();
        }
        sorting_.resize(items.size());
        std::iota(sorting_.begin(), sorting_.end(), 0);
        std::stable_sort(sorting_.begin(), sorting_.end(),
                         [&](std::size_t a, std::size_t b) { return drawnBefore(items[a], items[b]); });
        for (const std::size_t i : sorting_) sorted.push_back(items[i]);
        return sorted;
    }

private:
    std::vector<DrawItem> inTreeOrder() {
        if (!revision_ || revision_ != scenes::treeRevision()) build();
        // Parents come before their children.
        states_.resize(nodes_.size());
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const Node& node = nodes_[i];
            DrawState& state = states_[i];
            state = node.parent < 0 ? DrawState{} : states_[node.parent];
            for (std::size_t scope = node.firstScope; scope < node.endScope; ++scope) scopes_[scope]->apply(state);
        }
        std::vector<DrawItem> items;
        items.reserve(drawables_.size());
        for (const Entry& entry : drawables_) {
            DrawItem item{entry.drawable, entry.node < 0 ? DrawState{} : states_[entry.node],
                          drawDepthOf(*entry.object)};
            item.state.order += entry.drawable->sortingOrder;
            items.push_back(std::move(item));
        }
        return items;
    }

    /// An object with running scopes, under the nearest such ancestor.
    struct Node {
        int parent;
        std::size_t firstScope, endScope;
    };
    struct Entry {
        Drawable* drawable;
        const Object* object;
        int node;
    };

    void build() {
        nodes_.clear();
        scopes_.clear();
        drawables_.clear();
        sorting_.clear();
        add(scenes::root(), -1);
        revision_ = scenes::treeRevision();
    }

    void add(const Object& object, int node) {
        const std::size_t firstScope = scopes_.size(), firstDrawable = drawables_.size();
        for (const Ref<Component>& component : object.components()) {
            if (!component->running()) continue;
            const Role role = roleOf(*component);
            if (role == Role::Scope) scopes_.push_back(&static_cast<DrawScope&>(*component));
            if (role == Role::Drawable) drawables_.push_back({&static_cast<Drawable&>(*component), &object, node});
        }
        // The scopes apply to all the drawables of their object, whatever their order.
        if (scopes_.size() > firstScope) {
            nodes_.push_back({node, firstScope, scopes_.size()});
            node = static_cast<int>(nodes_.size()) - 1;
            for (std::size_t i = firstDrawable; i < drawables_.size(); ++i) drawables_[i].node = node;
        }
        for (const Ref<Object>& child : object.children())
            if (child->activeInTree()) add(*child, node);
    }

    unsigned long revision_ = 0;
    std::vector<Node> nodes_;
    std::vector<const DrawScope*> scopes_;
    std::vector<Entry> drawables_;
    std::vector<DrawState> states_;
    /// The last frame's order, as places in the tree order.
    std::vector<std::size_t> sorting_;
};

}  // namespace

Rect Drawable::bounds() const {
    return transformed(object().worldMatrix(), localBounds().value_or(Rect{}));
}

void DrawState::clipTo(const Rect& worldArea) {
    clip = clip ? Rect{glm::max(clip->min, worldArea.min), glm::min(clip->max, worldArea.max)} : worldArea;
}

std::vector<DrawItem> drawOrder(const DrawFilter& keep) {
    // The whole order is taken for every frame drawn.
    static SceneOutline outline;
    if (!keep) return outline.order();
    std::vector<DrawItem> items;
    collect(scenes::root(), {}, keep, items);
    std::stable_sort(items.begin(), items.end(), drawnBefore);
    return items;
}

DrawState drawStateOf(const Object& object) {
    const Ref<Object> parent = object.parent();
    DrawState state = parent ? drawStateOf(*parent) : DrawState{};
    applyScopes(object, state);
    return state;
}

long drawDepthOf(const Object& object) {
    return std::lrint(object.worldMatrix()[3].z * depthStepsPerUnit);
}

Rect transformed(const Mat4& matrix, const Rect& box) {
    const Vec2 center = matrix * Vec4(box.center(), 0, 1);
    const Vec2 half = glm::abs(box.size()) / 2.f;
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}
