/*
 * Shows a camera's picture in two images on request, over two late updates, and sets a bulge on a
 * camera's image effect while its component is enabled.
 */
#include "core/screen/CameraEffects.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void ScreenCapture::Capture(Ref<Image> img1, Ref<Image> img2) {
    mImg1 = std::move(img1);
    mImg2 = std::move(img2);
    m_bNeedCapture = true;
}

void ScreenCapture::onLateUpdate() {
    if (m_bNeedCapture) {
        // Cleared before the return, so that the next late update goes on to show the picture.
        m_bNeedCapture = false;
        logs::info("m_bNeedCapture OnRenderImage");
        Target = object().require<Camera>()->capture();
        return;
    }
    // A frame later, so that the images are not in their own picture.
    for (const Ref<Image>& image : {std::exchange(mImg1, nullptr), std::exchange(mImg2, nullptr)}) {
        // The exchange emptied the members, so later frames find null here and change nothing.
        if (!image) continue;
        image->sprite = Target;
        image->setEnabled(true);
    }
}

void Spherize::onEnable() {
    object().require<Camera>()->imageEffect.setFloat("_Bulge", bulge);
}

void Spherize::onDisable() {
    // Removes the camera's whole effect, and passes over a missing camera.
    if (const Ref<Camera> camera = get<Camera>()) camera->imageEffect = nullptr;
}

COMPONENT(ScreenCapture) {}

COMPONENT(Spherize) {
    FIELD(bulge);
}
