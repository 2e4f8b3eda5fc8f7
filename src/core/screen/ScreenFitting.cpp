/*
 * Adapts canvases, objects, scroll areas and particles to screens narrower than the design shape.
 * Each component calls the shared `measure` once as it is created or started, and the corrections
 * are computed from the device size and `adjustor` it leaves behind. `ScreenCorrection` also
 * resizes its listed objects on screens that are not narrow, using a canvas size shared through
 * `DataBaseLoad`.
 */
#include "core/screen/ScreenFitting.h"

#include "engine/anim/Particles.h"
#include "engine/input/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "platform/DataBaseLoad.h"

bool NarrowScreenFit::measure() {
    device_width = screen::size().x;
    device_height = screen::size().y;
    // A 1080x2400 screen gives 0.5625 / 0.45 = 1.25. On a wider screen a preset value is left
    // alone, so the result can still be true.
    if (isNarrow()) adjustor = (standard_width / standard_height) / (device_width / device_height);
    return adjustor != 0;
}

void NarrowScreenFit::describe(ComponentType& type, NarrowScreenFit& self) {
    FIELD(standard_width);
    FIELD(standard_height);
    FIELD(adjustor);
}

void ScreenCorrection::onCreate() {
    const bool corrects = measure();
    const Ref<Canvas> canvas = object().require<Canvas>();
    canvas->match = corrects ? 0 : 1;
    canvas->fit();
    // Must precede both resizing paths: `ChangeSizeByScreen` reads `Transx` and `Transy` at the
    // same indexes as `ChSizeObj`.
    CSSizeByScreen();
    if (scenes::current() == "LoadingScene")
        start(waitstart());
    else
        ChangeSizeByScreen();
    if (corrects) ScreenChangePos();
}

void ScreenCorrection::CSSizeByScreen() {
    for (const Ref<Object>& entry : ChSizeObj) {
        Transx.add(entry->size().x);
        Transy.add(entry->size().y);
    }
}

Routine ScreenCorrection::waitstart() {
    co_await endOfFrame();
    ChangeSizeByScreen();
}

void ScreenCorrection::ChangeSizeByScreen() {
    Vec2& canvasSize = DataBaseLoad::ScreenCanvasSize;
    for (int i = 0; i < ChSizeObj.size(); ++i) {
        // The size is static, so the first canvas to get here sets it and later ones reuse it.
        if (canvasSize.x == 0) canvasSize = object().rect().size();
        const Vec2 size = Vec2(Transx[i], Transy[i]) * canvasSize / standardSize();
        ChSizeObj[i]->setSize(size);
        if (const Ref<BoxCollider> collider = ChSizeObj[i]->get<BoxCollider>()) collider->extent = size;
    }
}

void ScreenCorrection::ScreenChangePos() {
    // Half the extra height in design pixels: at 1080x2400, (2400 - 1920) / 2 = 240.
    const Vec3 up(0, (device_height * standard_width / device_width - standard_height) / 2, 0);
    for (const Ref<Object>& entry : title) entry->setLocalPosition(entry->localPosition() + up);
    if (wenzi) wenzi->setLocalPosition(wenzi->localPosition() - up);
}

void ScaleCorrection::onStart() {
    if (measure()) object().setLocalScale(object().localScale() * (standard_height / device_height));
}

void ScrollViewCorrection::onStart() {
    if (!measure()) return;
    // At 1080x2400 the narrow case gives 1350x2400; a preset `adjustor` on a wider screen takes
    // the larger of screen and design size on each axis.
    object().setSize(isNarrow() ? standardSize() * adjustor : glm::max(screen::size(), standardSize()));
}

void EffectCorrection::onStart() {
    if (measure()) object().require<Particles>()->sizeMultiplier *= standard_height / device_height;
}

COMPONENT(ScreenCorrection) {
    NarrowScreenFit::describe(type, self);
    OPTIONAL_FIELD(title);
    OPTIONAL_FIELD(wenzi);
    OPTIONAL_FIELD(ChSizeObj);
}

COMPONENT(ScaleCorrection) {
    NarrowScreenFit::describe(type, self);
}

COMPONENT(ScrollViewCorrection) {
    NarrowScreenFit::describe(type, self);
}

COMPONENT(EffectCorrection) {
    NarrowScreenFit::describe(type, self);
}

COMPONENT(ScrollviewScaleCtrl) {}
