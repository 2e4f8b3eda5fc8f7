#pragma once

#include "engine/scene/Scenes.h"

/// The scene's one T, remembered between calls. A feature with nothing to bind need not be in the scene file: it is
/// added beside `host` on first use.
template <class T>
T& sceneFeature(Component& host) {
    static Ref<T> known;
    if (!known) known = findInScene<T>();
    if (!known) known = host.object().add<T>();
    return *known;
}

/// Declares `Class& name()`. It is a template so that only its callers need the header of `Class`.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a class and a function name.
#define HANDS_OUT(Class, name)         \
    template <class T = Class>         \
    T& name() {                        \
        return sceneFeature<T>(*this); \
    }                                  \
    static_assert(true)
// NOLINTEND(bugprone-macro-parentheses)
