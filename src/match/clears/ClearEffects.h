#pragma once

#include <string_view>

#include "board/Kinds.h"
#include "engine/scene/Object.h"

/// The effects that one driver has put in the effect layer, so that it can remove them together.
class ClearEffects {
public:
    /// Makes a template at a square, and shows it after `delay`. Its parts tagged "juice" take the piece colour
    /// `colour`, if that is an ordinary one.
    Ref<Object> add(std::string_view path, Vec2 square, float delay = 0, int colour = Colour::None);
    /// Removes, after `delay`, all that have been made so far.
    void removeAll(float delay = 0);

    /// An effect that belongs to no driver.
    static Ref<Object> make(std::string_view path, Vec2 square, int colour = Colour::None);
    /// Turns its +x axis along `direction`.
    static void aim(Object& effect, Vec2 direction);

private:
    List<Ref<Object>> effects_;
};
