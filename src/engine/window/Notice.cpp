/*
 * Shows a banner object for 12 seconds, over the scene and through scene loads. `showNotice` lays
 * the text out once in screen pixels, and each draw maps those pixels onto the main camera's
 * current view, so the banner stays in place when the camera moves. `shown` refers to the banner
 * that is up, for joining messages and for `shownNotice`.
 */
#include "engine/window/Notice.h"

#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float secondsShown = 12;
constexpr float padding = 48;
constexpr int aboveEverything = 1'000'000;

class NoticeBanner : public Drawable {
public:
    std::string message;
    TextLayout layout;

    void draw(Painter& painter) override {
        const Rect view = Camera::mainView();
        Mat4 fromScreenTop(1);
        // One scale for both axes: a view 10 high on a screen of 1000 pixels gives 0.01 a pixel.
        // The origin is the middle of the top edge, so everything drawn has a negative y.
        fromScreenTop[0].x = fromScreenTop[1].y = view.size().y / screen::size().y;
        fromScreenTop[3] = Vec4(view.center().x, view.max.y, 0, 1);
        painter.setTransform(fromScreenTop);
        const float halfWidth = screen::size().x / 2;
        // As wide as the screen, with padding above and below: a text 50 high gives a strip of
        // 146.
        painter.quad(nullptr, {{-halfWidth, -layout.size.y - 2 * padding}, {halfWidth, 0}}, Color::hex(0xa8301f));
        painter.text(layout, {0, -padding}, color);
    }
};

/// One at a time, since two would lie over each other.
Ref<NoticeBanner> shown;
const statics::Reset forgetShown(statics::Order::Engine, [] { shown = {}; });

/// The lines of `earlier` that `later` lacks, and then `later`.
std::string joined(const std::string& earlier, const std::string& later) {
    // "A\nB" followed by "B" gives "A\nB", so a notice that is repeated does not pile up.
    List<std::string> lines;
    for (const std::string& line : split(earlier, '\n'))
        if (!contains(later, line)) lines.add(line);
    lines.add(later);
    return join(lines, "\n");
}

}  // namespace

COMPONENT(NoticeBanner) {}

void showNotice(std::string message) {
    // A notice that comes while another is up joins it, and both are shown from the start again.
    if (shown) {
        // The old message has to be read before its banner is destroyed.
        message = joined(shown->message, message);
        destroyNow(Ref<Object>(&shown->object()));
    }
    const Ref<Object> object = Object::create("NoticeBanner");
    const Ref<NoticeBanner> notice = object->add<NoticeBanner>();
    notice->message = message;
    // The wrap width leaves the padding free on both sides, and an alignment of 0.5 centres the
    // lines on the origin that `draw` uses.
    notice->layout = layOutText(message, {.fontSize = 42, .wrapWidth = screen::size().x - 2 * padding, .align = 0.5f});
    notice->sortingOrder = aboveEverything;
    scenes::keep(*object);
    destroy(object, secondsShown);
    shown = notice;
}

std::string shownNotice() {
    return shown ? shown->message : "";
}
