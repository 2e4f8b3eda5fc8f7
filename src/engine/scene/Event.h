#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/List.h"
#include "engine/base/Log.h"

class Component;
class Object;

/// The calls that a scene file binds to an event: `onClick="Timer.PauseClick; ../Row:Shop.Buy(2)"`.
/// The receiver is the nearest component of that class: on the sender (or at the path before the colon) or above it,
/// else the first in the scene.
class BoundCalls {
public:
    /// Throws if a class or handler does not exist.
    void bind(Component& sender, std::string_view text);
    void copyBinding(Component& sender, const BoundCalls& original);
    bool hasBoundCalls() const { return calls_ != nullptr; }

protected:
    /// `value` goes to the handlers that were bound without an argument.
    void invokeBound(std::string_view value) const;

private:
    struct Call;

    Component* sender_ = nullptr;
    std::shared_ptr<const List<Call>> calls_;
};

/// Something a component announces, with at most one value. Listeners added in code are apart from the bound calls.
template <class... Value>
class Event : public BoundCalls {
public:
    void addListener(std::function<void(Value...)> listener) { listeners_.add(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    bool hasListeners() const { return !listeners_.empty(); }

    void invoke(Value... value) const {
        const auto listeners = listeners_;
        if (hasBoundCalls()) invokeBound((std::string() + ... + asArgument(value)));
        for (const auto& listener : listeners) logs::guarded("listener", [&] { listener(value...); });
    }

private:
    template <class T>
    static std::string asArgument(const T& value) {
        if constexpr (requires { value.x; })
            return fmt::format("{} {}", value.x, value.y);
        else
            return fmt::format("{}", value);
    }

    List<std::function<void(Value...)>> listeners_;
};

/// Calls the handler of that name on each of the object's components that has one. False if none has.
bool callHandler(Object& object, std::string_view handler, std::string_view argument = {});
