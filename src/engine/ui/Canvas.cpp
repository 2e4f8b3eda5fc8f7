/*
 * Keeps an outermost canvas over the camera's view, sized in design pixels and scaled to world
 * units. Enabling it fits it at once; later it refits when the view or `match` differs from the
 * pair recorded by the last fit.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

void Canvas::onEnable() {
    const Ref<Object> parent = object().parent();
    nested_ = parent && parent->getInParents<Canvas>();
    setIdle(nested_);
    fit();
}

void Canvas::fit() {
    if (nested_) return;
    // While a scene is being made, its camera may come after the canvas and not be running yet.
    const Ref<Camera> camera = Camera::main() ? Camera::main() : findInScene<Camera>();
    fitTo(camera ? camera->view() : Camera::mainView());
}

void Canvas::onLateUpdate() {
    const Rect view = Camera::mainView();
    if (view.min != fittedView_.min || view.max != fittedView_.max || match != fittedMatch_) fitTo(view);
}

void Canvas::fitTo(const Rect& view) {
    fittedView_ = view;
    fittedMatch_ = match;
    const Vec2 ratio = screen::size() / Vec2(screen::referenceWidth, screen::referenceHeight);
    // A 1080×2400 screen has ratios 1 and 1.25. A negative `match` takes 1 and gives a canvas of
    // 1080×2400; a `match` of 1 takes 1.25 and gives 864×1920.
    const float zoom = match < 0 ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    const Vec2 size = screen::size() / zoom;
    const Ref<Object> parent = object().parent();
    const float parentScale = parent ? parent->worldScale().y : 1;
    object().setSize(size);
    // Dividing by the parent's scale cancels it. Under a parent of scale 0 the old scale stays.
    if (parentScale != 0) object().setLocalScale(view.size().y / size.y / parentScale);
    object().setPosition(view.center());
}

COMPONENT(Canvas) {
    FIELD(sortingOrder);
    FIELD(match);
    RUN_ORDER(1000);  // After whatever moves the camera.
}

COMPONENT(CanvasGroup) {
    FIELD(alpha);
    FIELD(blocksTaps);
}
