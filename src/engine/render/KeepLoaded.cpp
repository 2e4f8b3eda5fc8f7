/*
 * Enabling the component hands its sprites to the renderer, which skips pages already waiting.
 */
#include "engine/render/KeepLoaded.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

COMPONENT(KeepLoaded) {
    FIELD(sprites);
}

void KeepLoaded::onEnable() {
    for (const Sprite& sprite : sprites) renderer::keepLoaded(sprite);
}
