/*
 * Turns world positions into design pixels and back, and keeps the running cameras in a shared
 * list in the order they were enabled. Disabling one takes it out, so the camera enabled before it
 * becomes `main` again. The view and both conversions take their scale from `unitsPerPixel`, which
 * keeps them in step.
 */
#include "engine/render/Camera.h"

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"

COMPONENT(Camera) {
    FIELD(halfHeight);
    FIELD(keepWidth);
    FIELD(background);
    FIELD(imageEffect);
}

namespace {

List<Ref<Camera>>& runningCameras() {
    // Never deleted, so a camera disabled while the program exits still finds the list.
    static auto& cameras = *new List<Ref<Camera>>;
    return cameras;
}

Rect viewAround(Vec2 center, float unitsPerPixel) {
    const Vec2 half = screen::size() * (unitsPerPixel / 2);
    return {center - half, center + half};
}

}  // namespace

Ref<Camera> Camera::main() {
    return runningCameras().empty() ? nullptr : runningCameras().last();
}

Rect Camera::mainView() {
    const Ref<Camera> camera = main();
    return camera ? camera->view() : viewAround(Vec2(0), 2 * defaultHalfHeight / screen::size().y);
}

void Camera::onEnable() {
    runningCameras().add(this);
}

void Camera::onDisable() {
    runningCameras().remove(this);
}

float Camera::unitsPerPixel() const {
    // With a `halfHeight` of 9.6 over 1920 pixels this gives 0.01. The lower bound keeps
    // `worldToScreen` from dividing by zero.
    return 2 * std::max(halfHeight, 1e-4f) / (keepWidth ? screen::referenceHeight : screen::size().y);
}

Rect Camera::view() const {
    return viewAround(object().position(), unitsPerPixel());
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    return (world - Vec2(object().position())) / unitsPerPixel() + screen::size() / 2.f;
}

Vec2 Camera::screenToWorld(Vec2 point) const {
    return (point - screen::size() / 2.f) * unitsPerPixel() + Vec2(object().position());
}

bool Camera::sees(const Drawable& drawable) const {
    return sees(drawable.bounds());
}

Sprite Camera::capture() {
    return renderer::captureNextFrame();
}
