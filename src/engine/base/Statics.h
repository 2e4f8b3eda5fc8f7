#pragma once

#include <functional>
#include <tuple>

/// Process-wide game state lives in statics, and a fresh process has them as a fresh game wants them. A program that
/// plays one game after another in one process, as the tests do, calls `statics::reset()` between them instead: each
/// owner of a static that a game changes registers, beside it, what puts it back.
///
///     const statics::Reset resetOverrides(statics::Order::Features, [] { overrides.clear(); });
namespace statics {

/// Hooks run in this order, and in any order within one: what is in scenes first, as its objects may still reach the
/// features, then the features' records, then the engine's services below them.
enum class Order { Scenes, Features, Engine };

class Reset {
public:
    Reset(Order order, std::function<void()> hook);
    Reset(const Reset&) = delete;
    Reset& operator=(const Reset&) = delete;
};

/// Runs every hook. No game may be running: no `Driver` nor anything else that holds the game's services.
void reset();

/// A hook that puts `values` back as they are now. Made beside their definitions, that is as they start:
///
///     const statics::Reset resetFlags(statics::Order::Features, statics::restore(Panel::isOpen, Panel::page));
template <class... T>
std::function<void()> restore(T&... values) {
    return [targets = std::tuple<T&...>(values...), initial = std::tuple<T...>(values...)]() mutable {
        targets = initial;
    };
}

}  // namespace statics
