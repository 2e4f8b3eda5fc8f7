#include "engine/render/Renderer.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/KeptFrame.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/scene/ComponentType.h"

namespace renderer {
namespace {

constexpr Color barColor = Color::hex(0x2b1d14);
bool captureWanted = false;

/// The pages that the scene has asked to keep since the last frame.
std::vector<const SpritePage*>& pagesToKeep() {
    static std::vector<const SpritePage*> pages;
    return pages;
}

/// A sprite for a copy of the frame, whose rows run from the bottom up.
Sprite frameSprite(const char* name) {
    return Sprite::forTexture(name, screen::width(), screen::height(), {{0, 1}, {1, 0}});
}

Sprite captureSprite() {
    static const Sprite sprite = frameSprite("capture");
    return sprite;
}

bool isSeen(const DrawItem& item, const Rect& view) {
    if (item.drawable->color.a <= 0 || item.state.alpha <= 0) return false;
    const std::optional<Rect> local = item.drawable->localBounds();
    if (!local) return true;
    const Rect box = transformed(item.drawable->object().worldMatrix(), *local);
    return box.overlaps(view) && (!item.state.clip || box.overlaps(*item.state.clip));
}

/// Paints the frame as a grid whose middle shows less of it, and so swells.
void recordBulge(DrawList& list, Sprite frame, float bulge) {
    constexpr int cells = 24;
    const Vec2 size = list.surfaceSize();
    const auto vertex = [&](int column, int row) {
        const Vec2 position = Vec2(column, row) / Vec2(cells);
        const float inside = 1 - clamp01(glm::length((position - 0.5f) * size) / (size.x / 2));
        return Vertex{position, 0.5f + (position - 0.5f) * (1 - bulge * glm::smoothstep(0.f, 1.f, inside))};
    };
    list.reset(size);
    Painter painter(list, Painter::whole);
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
            painter.quad(frame, vertex(column, row), vertex(column + 1, row), vertex(column + 1, row + 1),
                         vertex(column, row + 1));
}

}  // namespace

void record(DrawList& list, Vec2 surfaceSize) {
    GlyphAtlas::shared().trim();
    list.reset(surfaceSize);
    const Rect view = Camera::mainView();
    Painter painter(list, view);
    for (const DrawItem& item : drawOrder()) {
        logs::guarded(item.drawable->type().name, [&] {
            if (!isSeen(item, view)) return;
            painter.begin(item.drawable->object().worldMatrix(), item.state);
            item.drawable->draw(painter);
        });
    }
}

void drawFrame(int pixelWidth, int pixelHeight) {
    static DrawList list;
    GlDevice& device = GlDevice::current();
    const Rect surface{{0, 0}, {pixelWidth, pixelHeight}};
    const Rect area = screen::fitInto(pixelWidth, pixelHeight);
    const Ref<Camera> camera = Camera::main();

    device.textures.beginFrame();
    device.textures.keep(std::exchange(pagesToKeep(), {}));
    record(list, area.size());
    if (area.size() != surface.size()) device.clear(surface, barColor);
    const Color background = camera ? camera->background : barColor;
    if (KeptFrame::paysOff()) {
        static KeptFrame kept;
        kept.draw(list, background, area);
    } else {
        if (!list.coversSurface()) device.clear(area, background);
        device.draw(list, area);
    }

    if (const float bulge = camera ? camera->imageEffect.getFloat("_Bulge") : 0; bulge != 0) {
        static const Sprite frame = frameSprite("frame");
        device.textures.copyFromFramebuffer(frame.page(), area);
        recordBulge(list, frame, bulge);
        device.draw(list, area);
    }
    if (std::exchange(captureWanted, false)) device.textures.copyFromFramebuffer(captureSprite().page(), area);
}

Screenshot screenshot(int pixelWidth, int pixelHeight) {
    const Offscreen target(pixelWidth, pixelHeight);
    Textures& textures = GlDevice::current().textures;
    const struct Patience {
        Textures& textures;
        explicit Patience(Textures& textures) : textures(textures) { textures.patient = true; }
        ~Patience() { textures.patient = false; }
    } patience(textures);
    drawFrame(pixelWidth, pixelHeight);
    while (textures.hasPutOff()) drawFrame(pixelWidth, pixelHeight);
    return target.read();
}

void keepLoaded(Sprite sprite) {
    // Without a window nothing is drawn to take the wishes, so each page is wished for once.
    std::vector<const SpritePage*>& pages = pagesToKeep();
    if (sprite && std::find(pages.begin(), pages.end(), &sprite.page()) == pages.end()) pages.push_back(&sprite.page());
}

Sprite captureNextFrame() {
    captureWanted = true;
    return captureSprite();
}

}  // namespace renderer
