/*
 * Swaps the picture every 0.2 seconds in an endless routine.
 */
#include "core/motion/UI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void UI::onStart() {
    image = at<Image>("Image");
    start(CaculateResult());
}

Sprite UI::GetSpriteByTypeAndName(std::string_view path, std::string_view name) {
    return Sprite::load(fmt::format("{}/{}", path, name));
}

Routine UI::CaculateResult() {
    constexpr int pictures = 4;
    // `number` runs from 0 and the picture names from 1, so 2, 3, 4 and 1 follow in turn; a round
    // takes 0.8 seconds.
    for (int number = 1;; number = (number + 1) % pictures) {
        image->sprite = GetSpriteByTypeAndName("Texture2D/HorseInfo", std::to_string(number + 1));
        co_await waitSeconds(0.2f);
    }
}

COMPONENT(UI) {}
