#pragma once

#include "engine/scene/Object.h"

/// A copy of one of the board's own templates, under `parent`.
inline Ref<Object> instantiateOnBoard(std::string_view name, Ref<Object> parent) {
    return instantiate(loadTemplate(std::string("EffectPref/Play/Effect/").append(name)), std::move(parent));
}
