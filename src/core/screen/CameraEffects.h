#pragma once

#include "engine/render/Camera.h"

class Image;

/// On a camera: shows the next frame in two images.
class ScreenCapture : public Component {
public:
    static inline Ref<ScreenCapture> Instance;

    /// The latest capture.
    Sprite Target;

    void onStart() override { Instance = this; }
    void onLateUpdate() override;
    /// Nothing in the game asks for a capture; the component stays on its camera for a panel that would show a still.
    void Capture(Ref<Image> img1, Ref<Image> img2);

private:
    bool m_bNeedCapture = false;
    Ref<Image> mImg1, mImg2;
};

/// On a camera: swells the middle of the picture like a lens.
class Spherize : public Component {
public:
    float bulge = 0.3f;

    void onEnable() override;
    void onDisable() override;
};

namespace RendererExtensions {

inline bool IsVisibleFrom(const Drawable& renderer, const Camera& camera) {
    return camera.sees(renderer);
}

}  // namespace RendererExtensions
