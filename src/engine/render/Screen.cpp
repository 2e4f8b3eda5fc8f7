/*
 * Keeps one design size for the whole program, derived from a display's pixels, and fits that
 * shape into surfaces of other sizes.
 */
#include "engine/render/Screen.h"

#include "engine/base/Error.h"
#include "engine/base/Statics.h"

namespace screen {
namespace {

constexpr float narrowest = 9.f / 22, widest = 3.f / 4;
Vec2 current{referenceWidth, referenceHeight};
const statics::Reset resetShape(statics::Order::Engine, [] { current = {referenceWidth, referenceHeight}; });

}  // namespace

Vec2 size() {
    return current;
}

void setShape(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) fail("a screen cannot be {}x{}", pixelWidth, pixelHeight);
    const float aspect = glm::clamp(static_cast<float>(pixelWidth) / pixelHeight, narrowest, widest);
    // One axis stays at its reference and the other grows: 1080x2400 has aspect 0.45, which gives
    // (864, 2400), and the outer maximum lifts that to (1080, 2400).
    current = glm::round(glm::max(Vec2(referenceHeight * aspect, referenceWidth / aspect),  //
                                  Vec2(referenceWidth, referenceHeight)));
}

Rect fitInto(int pixelWidth, int pixelHeight) {
    const Vec2 surface(pixelWidth, pixelHeight);
    const float scale = std::min(surface.x / current.x, surface.y / current.y);
    // On a tiny surface rounding could give 0, so each side keeps at least one pixel.
    const Vec2 fitted = glm::max(glm::round(current * scale), Vec2(1));
    const Vec2 corner = glm::floor((surface - fitted) / 2.f);
    return {corner, corner + fitted};
}

}  // namespace screen
