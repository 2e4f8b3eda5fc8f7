/*
 * Turns the text of an event attribute into a list of calls and later carries them out. Classes
 * and handlers are looked up once, in bind, so a wrong name fails there; the receiving component
 * is searched for anew at each invocation, so it follows changes in the tree. Copies of a sender
 * share one immutable list and differ only in the sender from which paths start.
 */
#include "engine/scene/Event.h"

#include <optional>

#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/Scenes.h"

struct BoundCalls::Call {
    std::string path;
    const ComponentType* type = nullptr;
    const HandlerInfo* handler = nullptr;
    // Unset means that the event's value is passed on; "()" sets an empty argument, which is
    // passed instead of the value.
    std::optional<std::string> argument;
};

namespace {

Component* ownComponent(const Object& object, const ComponentType& type) {
    for (const Ref<Component>& component : object.components())
        if (type.isInstance(&*component)) return &*component;
    return nullptr;
}

Component* firstBelow(const Object& object, const ComponentType& type) {
    if (Component* own = ownComponent(object, type)) return own;
    for (const Ref<Object>& child : object.children())
        if (Component* found = firstBelow(*child, type)) return found;
    return nullptr;
}

// Climbs from the object to the top of its tree, then searches the whole scene depth first. A
// component of a derived class also fits, since isInstance is a dynamic cast.
Component& receiverFrom(Ref<Object> object, const ComponentType& type) {
    for (; object; object = object->parent())
        if (Component* own = ownComponent(*object, type)) return *own;
    if (Component* found = firstBelow(scenes::root(), type)) return *found;
    fail("the scene has no {}", type.name);
}

}  // namespace

void BoundCalls::bind(Component& sender, std::string_view text) {
    List<Call> calls;
    for (std::string_view item : listItems(text, ';')) {
        if (item.empty()) continue;
        Call call;
        if (item.ends_with(')')) {
            // In "../Row:Shop.Buy(2)" the last colon is at 6 and the search from there finds the
            // bracket at 15, leaving "2" as the argument. Starting at the colon keeps a bracket in
            // an object's name out of it.
            const auto open = item.find('(', item.rfind(':') == item.npos ? 0 : item.rfind(':'));
            if (open == item.npos) fail("\"{}\" is no call", item);
            call.argument = item.substr(open + 1, item.size() - open - 2);
            item = item.substr(0, open);
        }
        if (const auto colon = item.rfind(':'); colon != item.npos) {
            call.path = item.substr(0, colon);
            item.remove_prefix(colon + 1);
        }
        const auto dot = item.find('.');
        if (dot == item.npos) fail("\"{}\" is not of the form Class.Handler", item);
        call.type = ComponentType::find(item.substr(0, dot));
        if (!call.type) fail("there is no component {}", item.substr(0, dot));
        call.handler = call.type->handler(item.substr(dot + 1));
        if (!call.handler) fail("{} has no handler {}", call.type->name, item.substr(dot + 1));
        calls.add(std::move(call));
    }
    // Nothing is stored until all items are parsed, so a faulty text leaves the earlier binding as
    // it was. An empty list becomes null, which hasBoundCalls relies on.
    sender_ = &sender;
    calls_ = calls.empty() ? nullptr : std::make_shared<const List<Call>>(std::move(calls));
}

void BoundCalls::copyBinding(Component& sender, const BoundCalls& original) {
    sender_ = &sender;
    calls_ = original.calls_;
}

void BoundCalls::invokeBound(std::string_view value) const {
    // Holds the list while it is walked, as a handler may bind this event again. The caller must
    // have checked hasBoundCalls.
    const auto calls = calls_;
    for (const Call& call : *calls) {
        // An earlier handler in the list may have destroyed the sender, which ends the remaining
        // calls.
        if (!sender_->alive()) return;
        logs::guarded(fmt::format("{}::{}", call.type->name, call.handler->name), [&] {
            Object& sender = sender_->object();
            call.handler->call(receiverFrom(sender.at(call.path), *call.type), call.argument ? *call.argument : value,
                               sender);
        });
    }
}

bool callHandler(Object& object, std::string_view name, std::string_view argument) {
    bool found = false;
    // A copy, because a handler may add or remove components; those destroyed on the way are
    // skipped below.
    const List<Ref<Component>> components = object.components();
    for (const Ref<Component>& component : components) {
        const HandlerInfo* handler = component->type().handler(name);
        if (!handler || !component) continue;
        found = true;
        logs::guarded(fmt::format("{}::{}", component->type().name, name),
                      [&] { handler->call(*component, argument, object); });
    }
    return found;
}
