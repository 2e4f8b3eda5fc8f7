#include "home/hud/HudFitting.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

COMPONENT(HudFitting) {
    FIELD(title);
    OPTIONAL_FIELD(dibu);
    FIELD(mapScreen);
    FIELD(bottomIcon);
    FIELD(HuoDongIcon);
    FIELD(LibaoIcon);
    FIELD(ChSizeObj);
    OPTIONAL_FIELD(ChSizeSpriteRenderer);
}

namespace {

constexpr Vec2 standardSize{1080, 1920};
/// A backdrop's height is given for a screen this high, so on a tall screen it grows more than enough.
constexpr float backdropScreenHeight = 960;

void shift(const Ref<Object>& object, Vec2 offset) {
    object->setLocalPosition(Vec2(object->localPosition()) + offset);
}

}  // namespace

void HudFitting::onCreate() {
    ScreenChangePos();
    ChangeSizeByScreen();
}

void HudFitting::ScreenChangePos() {
    const Vec2 spare = (screen::size() - standardSize) / 2.f;
    shift(mapScreen, {spare.x, -spare.y});
    shift(bottomIcon, -spare);
    shift(HuoDongIcon, {-spare.x, spare.y});
    // The activity column hangs from the top and ends above the bottom bar's buttons, so a taller screen gives it both
    // halves of the extra height.
    if (spare.y > 0) HuoDongIcon->setSize(HuoDongIcon->size() + Vec2(0, 2 * spare.y));
    shift(LibaoIcon, spare);
    for (const Ref<Object>& object : title) shift(object, {0, spare.y});
    for (const Ref<Object>& object : dibu) shift(object, {0, -spare.y});
}

void HudFitting::ChangeSizeByScreen() {
    const Vec2 size = screen::size();
    const Vec2 stretch =
        size.y > standardSize.y ? Vec2(1, size.y / backdropScreenHeight) : Vec2(size.x / standardSize.x, 1);
    for (const Ref<Object>& backdrop : ChSizeObj) backdrop->setSize(backdrop->size() * stretch);
    for (const Ref<Object>& sprite : ChSizeSpriteRenderer)
        sprite->setLocalScale(sprite->localScale() * Vec3(stretch, 1));
}
