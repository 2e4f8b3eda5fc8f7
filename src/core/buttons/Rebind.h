#pragma once

#include <functional>

#include "engine/scene/Object.h"

/// Gives the object's button exactly one action of this opening, in place of those that earlier openings added; what
/// the scene file binds stays. An empty action leaves it with none.
void rebind(const Ref<Object>& button, std::function<void()> action);
