#include "engine/render/Renderer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/CompilerCode.h"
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

// What one game wished kept or captured names its own content, which the next game may not have.
const statics::Reset forgetWishes(statics::Order::Engine, [] {
    pagesToKeep().clear();
    captureWanted = false;
});

/// A sprite for a copy of the frame, whose rows run from the bottom up.
Sprite frameSprite(const char* name) {
    return Sprite::forTexture(name, screen::width(), screen::height(), {{0, 1}, {1, 0}});
}

DrawList& recorded() {
    static DrawList list;
    return list;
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

/// A digest of everything that the frame shows, and of what it is drawn with.
std::uint64_t lookOf(const DrawList& list, glm::ivec3 target, Vec4 settings) {
    const auto digest = [](const auto& values) {
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0])});
    };
    std::uint64_t look = digest(list.points());
    const auto mix = [&](std::uint64_t more) { look = (std::rotl(look, 23) ^ more) * 0x9e3779b97f4a7c15; };
    for (const DrawList::Batch& batch : list.batches()) {
        mix(reinterpret_cast<std::uintptr_t>(batch.page));
        mix(digest(std::array{batch.level, batch.scissor.x, batch.scissor.y, batch.scissor.z, batch.scissor.w,
                              batch.first, batch.count, int{batch.blended}, int{batch.tinted}}));
        mix(digest(std::array{batch.effect.x, batch.effect.y}));
    }
    mix(digest(std::array{target.x, target.y, target.z}));
    mix(digest(std::array{settings.x, settings.y, settings.z, settings.w}));
    return look;
}

/// Paints the frame as a grid whose middle shows less of it, and so swells.
void recordBulge(DrawList& list, Vec2 size, Sprite frame, float bulge) {
    constexpr int cells = 24;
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

/// Shows a drawable that has moved by less than a quarter of a pixel since it was last shown, and changed in nothing
/// else, as it was then. A character breathing at rest then costs a few repaints a second rather than sixty, and
/// looks no different; anything that moves on is shown where it is once it has moved that far.
class Steadier {
public:
    /// After `drawable` has added what it paints, from the point `first` on.
    void hold(DrawList& list, const Drawable& drawable, std::size_t first) {
        const std::span<const DrawList::Point> now = std::span(list.points()).subspan(first);
        const Shown* const last = lastOf(drawable);
        // Most drawables are shown just as they were, which the bytes tell soonest.
        if (last && last->count == now.size() &&
            std::memcmp(now.data(), &lastPoints_[last->first], now.size_bytes()) != 0 &&
            std::equal(now.begin(), now.end(), lastPoints_.begin() + last->first, isNear))
            list.replacePoints(first, std::span(lastPoints_).subspan(last->first, now.size()));
        shown_.push_back({&drawable, nextPoints_.size(), now.size()});
        nextPoints_.insert(nextPoints_.end(), now.begin(), now.end());
    }

    /// What this frame held or added is what the next one compares with.
    void endFrame() {
        lastPoints_.swap(nextPoints_);
        nextPoints_.clear();
        lastShown_.swap(shown_);
        shown_.clear();
        lastPlaces_.clear();
    }

private:
    static constexpr float steadyPixels = 0.25f;

    /// A drawable's points in a frame.
    struct Shown {
        const Drawable* drawable;
        std::size_t first, count;
    };

    static bool isNear(const DrawList::Point& now, const DrawList::Point& then) {
        const Vec2 moved = glm::abs(now.position - then.position);
        return now.uv == then.uv && now.color == then.color && moved.x <= steadyPixels && moved.y <= steadyPixels;
    }

    /// Null if it was not shown in the last frame. Drawables mostly come in the same order as they did then, which
    /// spares looking them up; the places of the others are found once a frame needs them.
    const Shown* lastOf(const Drawable& drawable) {
        const std::size_t place = shown_.size();
        if (place < lastShown_.size() && lastShown_[place].drawable == &drawable) return &lastShown_[place];
        if (lastPlaces_.empty())
            for (std::size_t i = 0; i < lastShown_.size(); ++i) lastPlaces_.emplace(lastShown_[i].drawable, i);
        const auto found = lastPlaces_.find(&drawable);
        return found == lastPlaces_.end() ? nullptr : &lastShown_[found->second];
    }

    /// This frame's and the last one's, in the order they were shown.
    std::vector<Shown> shown_, lastShown_;
    std::unordered_map<const Drawable*, std::size_t> lastPlaces_;
    std::vector<DrawList::Point> lastPoints_, nextPoints_;
};

namespace {

void recordHeld(DrawList& list, Vec2 surfaceSize, Steadier* steadier) {
    GlyphAtlas::shared().trim();
    list.reset(surfaceSize);
    const Rect view = Camera::mainView();
    Painter painter(list, view);
    painter.cutsToReach = steadier != nullptr;
    for (const DrawItem& item : drawOrder()) {
        logs::guarded(item.drawable->type().name, [&] {
            if (!isSeen(item, view)) return;
            const std::size_t first = list.points().size();
            const int coverings = list.coverings();
            painter.begin(item.drawable->object().worldMatrix(), item.state);
            item.drawable->draw(painter);
            // One that hides all before it has dropped that from the list.
            if (steadier && list.coverings() == coverings) steadier->hold(list, *item.drawable, first);
        });
    }
    if (steadier) steadier->endFrame();
}

}  // namespace

void record(DrawList& list, Vec2 surfaceSize) {
    recordHeld(list, surfaceSize, nullptr);
}

bool drawFrame(int pixelWidth, int pixelHeight, Surface* onto) {
    DrawList& list = recorded();
    GlDevice& device = GlDevice::current();
    const Rect surface{{0, 0}, {pixelWidth, pixelHeight}};
    const Rect area = screen::fitInto(pixelWidth, pixelHeight);
    const Ref<Camera> camera = Camera::main();
    const float bulge = camera ? camera->imageEffect.getFloat("_Bulge") : 0;
    const Color background = camera ? camera->background : barColor;

    releaseCompilerCode();
    device.textures.beginFrame();
    device.textures.keep(std::exchange(pagesToKeep(), {}));
    static Surface offscreen;
    Surface& target = onto ? *onto : offscreen;
    // Only a surface whose frames follow one another can hold what barely moved; a screenshot is exact.
    if (onto && !target.steadier_) target.steadier_ = std::make_unique<Steadier>();
    recordHeld(list, area.size(), onto ? target.steadier_.get() : nullptr);
    // Kept pages that come in, and new glyphs, show in the textures' revision.
    device.textures.prepare(list);
    const std::uint64_t look = lookOf(list, {pixelWidth, pixelHeight, device.textures.revision()},
                                      {background.r, background.g, background.b, bulge});
    target.changed_.clear();
    const std::uint64_t lastLook = std::exchange(target.look_, look);
    if (onto && lastLook == look && !captureWanted) return false;

    // Only a frame painted whole, and shown as it was painted, can be built on.
    const bool inPlace = onto && target.keepsPixels_ && KeptFrame::paysOff();
    const bool wasEffected = std::exchange(target.effected_, bulge != 0);
    const bool resized = std::exchange(target.size_, surface.size()) != surface.size();
    const bool whole = !inPlace || lastLook == 0 || wasEffected || bulge != 0 || resized;
    if (KeptFrame::paysOff()) {
        if (!target.kept_)
            target.kept_ =
                std::make_unique<KeptFrame>(inPlace ? KeptFrame::Keeping::InPlace : KeptFrame::Keeping::Copy);
        if (whole && inPlace) target.kept_->forget();
    }
    if (area.size() != surface.size() && whole) device.clear(surface, barColor);
    if (target.kept_) {
        target.changed_ = target.kept_->draw(list, background, area);
    } else {
        if (!list.coversSurface()) device.clear(area, background);
        device.draw(list, area);
    }
    if (whole) target.changed_.assign({surface});

    if (bulge != 0) {
        static const Sprite frame = frameSprite("frame");
        device.textures.copyFromFramebuffer(frame.page(), area);
        static DrawList bulged;
        recordBulge(bulged, area.size(), frame, bulge);
        device.draw(bulged, area);
    }
    if (std::exchange(captureWanted, false)) device.textures.copyFromFramebuffer(captureSprite().page(), area);
    return true;
}

const DrawList& lastRecorded() {
    return recorded();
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

Surface::Surface(bool keepsPixels) : keepsPixels_(keepsPixels) {}

Surface::~Surface() = default;

}  // namespace renderer
