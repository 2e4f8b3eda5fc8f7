#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// Runs the four pictures of a galloping horse on its child "Image".
class UI : public Component {
public:
    Ref<Image> image;

    void onStart() override;
    /// Logs an error if there is none.
    static Sprite GetSpriteByTypeAndName(std::string_view path, std::string_view name);

private:
    Routine CaculateResult();
};
