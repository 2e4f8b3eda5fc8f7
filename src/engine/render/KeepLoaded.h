#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// Keeps the pages of these sprites loaded, at every size, while the scene lasts. They come in over the first frames,
/// as those have room, so that the first burst of an effect does not wait for its pictures, and they do not make way
/// for others while the scene still needs them now and then.
class KeepLoaded : public Component {
public:
    List<Sprite> sprites;

    void onEnable() override;
};
