#pragma once

#include <string>

#include "play/effects/EffectSpawner.h"

/// A template of the effect folder, and how it is shown.
struct OneShot {
    std::string name;
    /// Seconds; 0 leaves its removal to the caller.
    float lifetime = 0;
    float depth = 0;
    Vec3 scale{1};

    /// On the board, in squares.
    Ref<Object> at(Vec2 pos) const { return under({}, pos); }
    Ref<Object> under(Ref<Object> holder, Vec2 pos = {}) const {
        const Ref<Object> made = EffectSpawner::effect->spawn(name, Vec3(pos, depth), lifetime, holder);
        made->setLocalScale(scale);
        return made;
    }
};
