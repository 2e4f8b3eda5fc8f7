#pragma once

#include "engine/scene/Component.h"

/// Where `Cinematic::Create` puts a new object: beside its target, under it, or under "FxPool".
enum class Placement { SameLevel, BeChild, InWorld };

/// Drives the timer list. Each scene holds exactly one.
class Cinematic : public Component {
public:
    /// The parent of free-standing effects.
    static inline Ref<Object> PoolRoot;

    static void Kill(const Ref<Entity>& obj) { destroy(obj); }
    /// An inactive copy of the template `Gobj` at the position of `TarGobj`.
    static Ref<Object> Create(const Ref<Object>& Gobj, const Ref<Object>& TarGobj, Placement CreType,
                              bool SameScaleAsTar);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
};
