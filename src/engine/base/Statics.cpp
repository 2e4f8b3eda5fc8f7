/*
 * Collects hooks in a multimap keyed by `Order`, so that walking it runs them in that order.
 */
#include "engine/base/Statics.h"

#include <map>

namespace statics {
namespace {

// Built on first use, as static `Reset` objects register before `main`.
std::multimap<Order, std::function<void()>>& hooks() {
    static std::multimap<Order, std::function<void()>> registered;
    return registered;
}

}  // namespace

Reset::Reset(Order order, std::function<void()> hook) {
    hooks().emplace(order, std::move(hook));
}

void reset() {
    for (const auto& [order, hook] : hooks()) hook();
}

}  // namespace statics
