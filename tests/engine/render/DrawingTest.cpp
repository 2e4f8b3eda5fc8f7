/*
 * Builds small scenes from scene text, or draw lists by hand, and checks the pixels, the recorded
 * list or the repaint plan that comes of them. Most tests call `load`, change objects through
 * `named`, and read a picture back with `shoot` or from an Offscreen that `drawFrame` paints.
 * Tests of Repainter feed it successive lists, because a plan depends on the frame planned before
 * it. The scene, the screen's shape, the camera and the device's textures are shared between
 * tests, so a test loads its own scene first, and the order of steps inside a test matters.
 */
#include <GLES2/gl2.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/PageFile.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Repainter.h"
#include "engine/render/Scopes.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"

namespace {

// Colours are 0xRRGGBB, the form in which Screenshot::at gives a pixel, so the two compare
// directly.
constexpr unsigned black = 0x000000, red = 0xff0000, green = 0x00ff00, white = 0xffffff;

/// On a screen of the shape that `shoot` takes, whatever an earlier test left.
void load(const std::string& objects) {
    screen::setShape(108, 192);
    // Where nothing is drawn, the tests expect to read this black background. `objects` is pasted
    // in as it stands beside the camera, so it must be well-formed elements.
    scenes::loadText("Test", R"(<scene><Camera name="Camera" background="#000"/>)" + objects + "</scene>");
    frame::step();
}

// `attributes` goes into the tag unchanged. `size` is one number, or a width and a height, in
// world units: the default 2 makes a square of 20 by 20 pixels in a picture from `shoot`.
std::string square(const std::string& attributes, const char* size = "2") {
    return fmt::format(R"(<SpriteRenderer sprite="kit/white" drawSize="{}" {}/>)", size, attributes);
}

/// Ten pixels to a world unit.
Screenshot shoot() {
    // At that scale the picture reaches from -5.4 to 5.4 across and from -9.6 to 9.6 up, about the
    // camera.
    return renderer::screenshot(108, 192);
}

/// A wall, a pane of glass, a turned square, a heart and a lid of the given size, from the back.
void loadLayers(const char* lidSize) {
    // All five share one order and depth, so the tree decides and the lid, coming last, is drawn
    // last; tests that read the last recorded point rely on this. At size 1 the lid spans y from
    // 4.5 to 5.5, clear of the glass that ends at 3.9; at size 3 it starts at 3.5 and overlaps the
    // glass.
    load(square(R"(name="wall" color="#00f" pos="0 -4")", "10.8 10") +
         square(R"(name="glass" color="#ffffff80" pos="1.3 0.4")", "7") +
         square(R"(name="turned" color="#ff000080" rot="30")", "5") +
         R"(<SpriteRenderer name="heart" sprite="kit/heart" drawSize="4"/>)" +
         square(R"(name="lid" color="#0f0" pos="-2 5")", lidSize));
}

// The object is looked up at each call, so a lambda that uses this works on the scene as it is
// when the lambda runs.
Ref<SpriteRenderer> named(const char* name) {
    return scenes::root().at<SpriteRenderer>(name);
}

/// The channels that differ by more than the rounding of a software rasteriser's two paths.
int unlikeChannels(const Screenshot& a, const Screenshot& b) {
    int unlike = 0;
    // The subtraction is done in int, so it can go below zero. A difference of 8 still counts as
    // alike and 9 does not. Both pictures must have the same size, since `a` alone sets the range.
    for (std::size_t i = 0; i < a.bytes.size(); ++i) unlike += std::abs(a.bytes[i] - b.bytes[i]) > 8;
    return unlike;
}

// Takes world units from the middle of the picture. Rows count downwards, so y is subtracted: (-3,
// 6) in a 108 by 192 picture is column 54 - 30 = 24 and row 96 - 60 = 36. This fits only pictures
// at ten pixels to a unit.
unsigned colorAt(const Screenshot& shot, float x, float y) {
    return shot.at(shot.width / 2 + roundToInt(x * 10), shot.height / 2 - roundToInt(y * 10));
}

}  // namespace

TEST(Drawing, GoesByOrderThenDepthThenTree) {
    // A group's order is added to that of its children: "grouped" gets 3 - 2 = 1 and so comes
    // before "front" at 2, whose depth of 5 does not count against its order. At equal order the
    // larger z is drawn first. The half turn may leave "second" a tiny depth from rounding, which
    // must not part it from "first" and "third", while 0.0005 must still count.
    load(square(R"(name="front" sortingOrder="2" z="5")") +  //
         R"(<DrawGroup name="group" sortingOrder="3">)" + square(R"(name="grouped" sortingOrder="-2")") +
         "</DrawGroup>" + square(R"(name="near" z="-0.0005")") + square(R"(name="first")") +
         R"(<object name="mirror" rot="0 180 0">)" + square(R"(name="second" pos="-4 0")") + "</object>" +
         square(R"(name="third")") + square(R"(name="off" enabled="false")") +
         square(R"(name="hidden" active="false")") + square(R"(name="far" z="0.0005")"));
    std::vector<std::string> names;
    for (const DrawItem& item : drawOrder()) names.push_back(item.drawable->object().name);
    EXPECT_THAT(names, testing::ElementsAre("far", "first", "second", "third", "near", "grouped", "front"));
}

TEST(Drawing, KeepsItsOrderInStepWithEveryChangeToTheTree) {
    load(R"(<DrawGroup name="group" sortingOrder="1">)" + square(R"(name="a")") + square(R"(name="b")") +
         "</DrawGroup>" + R"(<ClipRect name="clip" extent="4">)" + square(R"(name="c")") + "</ClipRect>" +
         square(R"(name="d" enabled="false")") + square(R"(name="e" active="false")") + square(R"(name="f")"));
    // The objects are looked up before anything changes, because their paths do not stay the same:
    // "f" moves into the group, for one.
    const Ref<Object> group = scenes::root().at("group"), clip = scenes::root().at("clip"), a = group->at("a"),
                      b = group->at("b"), c = clip->at("c"), d = scenes::root().at("d"), e = scenes::root().at("e"),
                      f = scenes::root().at("f");
    // The changes add up and must run in this order. "f" is in the group by the time its order
    // becomes -4, so it sorts at 1 - 4 = -3, and at -2 - 4 = -6 once the group's own order is -2.
    // "c" is not used again after it is destroyed.
    const std::function<void()> changes[] = {
        [&] { a->setSiblingIndex(1); },
        [&] { f->setParent(group); },
        [&] { e->setActive(true); },
        [&] { d->get<SpriteRenderer>()->setEnabled(true); },
        [&] { group->setActive(false); },
        [&] { group->setActive(true); },
        [&] { destroyNow(c); },
        [&] { Object::create("g", clip)->add<SpriteRenderer>()->sprite = Sprite::find("kit/white"); },
        [&] { destroyNow(e->get<SpriteRenderer>()); },
        [&] { f->get<SpriteRenderer>()->sortingOrder = -4; },
        [&] { group->get<DrawGroup>()->sortingOrder = -2; },
        [&] { group->get<DrawGroup>()->alpha = 0.5f; },
        [&] { clip->setLocalPosition({2, 1, -3}); },
        [&] { b->setLocalPosition({0, 0, -1}); },
    };
    // Walking the whole tree again finds the same.
    const auto described = [](const std::vector<DrawItem>& items) {
        // Items become lines of text, so that a mismatch prints what differs. Paths rather than
        // pointers show a change of parent as well.
        std::vector<std::string> lines;
        for (const DrawItem& item : items) {
            // An item without a clip is written as a default Rect, so the lines keep one shape.
            const auto clip = item.state.clip.value_or(Rect{});
            lines.push_back(fmt::format("{} {} {} {} {} {} {}", item.drawable->object().path(), item.state.order,
                                        item.state.alpha, item.depth, clip.min.x, clip.min.y, clip.max.y));
        }
        return lines;
    };
    // The predicate turns nothing away, so this list must hold the same items as the one from
    // `drawOrder()` without arguments.
    const auto walked = [] { return drawOrder([](const Drawable&, const DrawState&) { return true; }); };
    // Comparing before the first change shows that a later mismatch comes from the change and not
    // from the scene as loaded.
    EXPECT_EQ(described(drawOrder()), described(walked()));
    for (const auto& change : changes) {
        change();
        // `change` refers to an element of the array, so subtracting the array's start gives its
        // index.
        EXPECT_EQ(described(drawOrder()), described(walked())) << "after change " << &change - changes;
    }
}

TEST(Drawing, AGraphicIsGreyWhileAControlAboveItIsNotInteractable) {
    load(R"(<Canvas name="C"><Image name="Icon" size="400" sprite="kit/heart"/>
                             <object name="Off" size="1000"><Button interactable="false"/></object></Canvas>)");
    const Ref<Object> icon = scenes::root().at("C/Icon"), off = scenes::root().at("C/Off");
    // Grey means here that red and green are equal at the middle of the picture, which the heart
    // covers. That tells the states apart because the heart's own colour has different red and
    // green there.
    const auto isGrey = [] {
        const unsigned color = colorAt(shoot(), 0, 0);
        return (color >> 16 & 0xff) == (color >> 8 & 0xff);
    };
    // Each step starts from what the step before left. Between them they reach the grey state by
    // moving the icon, by switching the control and by adding one, and leave it by switching,
    // destroying and moving back.
    const struct {
        std::function<void()> change;
        bool grey;
    } steps[] = {
        {[] {}, false},
        {[&] { icon->setParent(off); }, true},
        {[&] { off->get<Button>()->interactable = true; }, false},
        {[&] { off->get<Button>()->interactable = false; }, true},
        {[&] { destroyNow(off->get<Button>()); }, false},
        {[&] { off->add<Button>()->interactable = false; }, true},
        {[&] { icon->setParent(scenes::root().at("C")); }, false},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(isGrey(), step.grey) << "step " << &step - steps;
    }
}

TEST(Drawing, BlendsClipsAndAppliesEffects) {
    // The objects stand apart so that each effect can be read at points of its own, except "b",
    // which lies on "a" to add green to red. "g" must turn wholly white by its flash, and "h" must
    // draw its frame but leave its middle open.
    load(square(R"(name="a" pos="-3 6" color="#f00")") +
         square(R"(name="b" pos="-3 6" color="#0f0" blend="additive")") +
         R"(<DrawGroup name="c" pos="0 6" alpha="0.2">)" + square(R"(name="faded")") + "</DrawGroup>" +
         R"(<ClipRect name="d" center="1 1" extent="2">)" + square(R"(name="cut" color="#0f0")", "6") + "</ClipRect>" +
         square(R"(name="e" pos="-3 -4" material="_Cutoff=0.5")") +
         R"(<LineRenderer name="f" points="-4 -8, 4 -8" startWidth="1" endWidth="1" color="#f00"/>)"
         R"(<SpriteRenderer name="g" pos="3 6" sprite="kit/heart" drawSize="2" flash="1"/>)"
         R"(<SpriteRenderer name="h" pos="4.3 -3" sprite="kit/rounded" drawSize="2" slices="frame"/>)");
    shoot();  // Only later frames take a software rasteriser's fast path.
    const Screenshot shot = shoot();
    // Some of the sums: white at alpha 0.2 over black is 0.2 * 255 = 51, or 0x33. The clip about
    // (1, 1) is 2 wide in all, so it ends at 0 and 2, and (1, 2.5) is outside. The cutoff of 0.5
    // leaves the upper half of "e", from -4 to -3. The line is 1 thick about y = -8, so it ends at
    // -7.5, short of -7.2.
    const struct {
        float x, y;
        unsigned color;
    } cases[] = {{-3, 6, 0xffff00}, {0, 6, 0x333333},   {1, 1, green},      {-1, 1, black}, {1, -1, black},
                 {1, 2.5f, black},  {-3, -3.5f, white}, {-3, -4.5f, black}, {3, -8, red},   {3, -7.2f, black},
                 {3, 6, white},     {4.3f, -3, black},  {5.1f, -3, white}};
    for (const auto& each : cases) EXPECT_EQ(colorAt(shot, each.x, each.y), each.color) << each.x << ", " << each.y;
}

TEST(Drawing, TintsAlikeInEveryFrame) {
    // A software rasteriser draws the first frame on its general path and later ones on its fast path.
    load(square(R"(name="a" color="#ff000080")", "8"));
    // Red at alpha 0x80 over black gives 0x80 in the red channel. The comparison is exact, so the
    // general and the fast path must round alike.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(colorAt(shoot(), 1, 1), 0x800000u) << frame;
}

TEST(Drawing, SkipsWhatCannotBeSeenAndBatchesTheRest) {
    const std::string heart = R"(<SpriteRenderer name="heart" sprite="kit/heart" )";
    // Of the five hearts, the first lies under the cover, the fourth is off the side of the screen
    // and the last has an alpha of zero. The normal and the additive heart above the cover remain.
    load(heart + "/>" + square(R"(name="cover")", "30") + heart + "/>" + heart + R"(blend="additive"/>)" + heart +
         R"(pos="7 0"/>)" + heart + R"(color="#fff0"/>)");
    DrawList list;
    renderer::record(list, {540, 960});
    EXPECT_TRUE(list.coversSurface());
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_FALSE(list.batches()[0].blended);
    // Two quads of six points each: the normal and the additive heart share one batch in spite of
    // their different blending.
    EXPECT_EQ(list.batches()[1].count, 2 * 6);

    scenes::root().at("cover")->setLocalRotation({0, 0, 45});
    renderer::record(list, {540, 960});
    // Turned by 45 degrees the square still hides the screen: it reaches to where |x| + |y| is
    // about 21.2, and a corner of the screen is at 5.4 + 9.6 = 15. A turned shape is nevertheless
    // not counted as covering the surface.
    EXPECT_FALSE(list.coversSurface());
}

TEST(Drawing, SwellsTheMiddleThroughTheCamerasBulge) {
    load(square(R"(name="middle" color="#0f0")"));
    // The square ends at x = 1, so 1.2 is outside it until the bulge magnifies the middle and
    // carries the edge past that point.
    EXPECT_EQ(colorAt(shoot(), 1.2f, 0), black);
    Camera::main()->imageEffect.setFloat("_Bulge", 0.3f);
    EXPECT_EQ(colorAt(shoot(), 1.2f, 0), green);
    Camera::main()->imageEffect = nullptr;
}

TEST(Drawing, PutsBarsRoundAScreenOfAnotherShape) {
    load(square(R"(name="cover" color="#0f0")", "60"));
    // The picture keeps the 108 by 192 shape that `load` set, so (308 - 108) / 2 = 100 columns are
    // left on either side and the scene fills columns 100 to 207. The green square is 600 pixels
    // wide and would run into the bars if it were not held back.
    const Screenshot shot = renderer::screenshot(308, 192);
    EXPECT_NE(shot.at(99, 96), green);
    EXPECT_EQ(shot.at(100, 96), green);
    EXPECT_EQ(shot.at(207, 96), green);
    EXPECT_NE(shot.at(208, 96), green);
}

TEST(Camera, MapsScreensOfEveryShape) {
    load("");
    const Ref<Camera> camera = Camera::main();
    camera->object().setPosition(Vec2(3, 1));
    // The design size grows from 1080 by 1920 in one direction. The tall 720 by 1560 becomes 1080
    // by 1560 * 1.5 = 2340; the 3:4 screen becomes 1440 by 1920; and 1920 by 1080, which is wider
    // still, stops at that same 1440.
    const struct {
        int width, height;
        Vec2 design;
    } cases[] = {
        {540, 960, {1080, 1920}}, {720, 1560, {1080, 2340}}, {1536, 2048, {1440, 1920}}, {1920, 1080, {1440, 1920}}};
    for (const auto& each : cases) {
        screen::setShape(each.width, each.height);
        EXPECT_EQ(screen::size(), each.design);
        // The camera is at y = 1 and sees 9.6 units upwards in each of these shapes, so 10.6 is
        // the top edge of the view.
        EXPECT_NEAR(camera->worldToScreen(Vec2(3, 10.6f)).y, each.design.y, 0.01);
        EXPECT_TRUE(nearlyEqual(camera->screenToWorld(each.design), camera->view().max));
    }
    screen::setShape(1080, 2340);
    camera->keepWidth = true;
    // Without keepWidth the height of 19.2 units would stay, and the width on this tall screen
    // would be 19.2 * 1080 / 2340, about 8.9. With it the width is 10.8 and the height gives way.
    EXPECT_FLOAT_EQ(camera->view().size().x, 10.8f);
    destroyNow(camera);
    EXPECT_FALSE(Camera::main());
}

TEST(Camera, CapturesAFrameAndBulgesIt) {
    load(square(R"(name="spot" pos="0 1" color="#f00")"));
    const Sprite captured = Camera::main()->capture();
    // This frame must be drawn while the spot is still a red square. Were the sprite swapped
    // first, there would be no red in the scene to capture.
    shoot();
    const Ref<SpriteRenderer> spot = scenes::root().at<SpriteRenderer>("spot");
    spot->sprite = captured;
    spot->color = {};
    // With a draw size of zero the sprite takes its own size, and at the origin the captured
    // picture then lies over the view just as it was taken: the red from y = 0 to 2 comes back in
    // the same place.
    spot->drawSize = Vec2(0);
    spot->object().setPosition(Vec2(0));
    const Screenshot replay = shoot();
    EXPECT_EQ(colorAt(replay, 0, 1), red);
    EXPECT_EQ(colorAt(replay, 0, -1), black);
    EXPECT_EQ(colorAt(replay, 0, 2.4f), black);

    Camera::main()->imageEffect.setFloat("_Bulge", 0.6f);
    // The red ends at y = 2, so 2.4 was black above; a bulge of 0.6 spreads the middle far enough
    // to bring red there.
    EXPECT_EQ(colorAt(shoot(), 0, 2.4f), red);
}

TEST(Drawing, CentresTextInsideItsOutline) {
    load(
        R"(<Canvas name="Canvas"><Text name="t" text="十" fontSize="400" outline="#f00" outlineWidth="20"/></Canvas>)");
    // The design is 1080 wide, so this picture is at half scale: the outline of 20 is 10 pixels
    // wide, which is the distance checked below.
    const Screenshot shot = renderer::screenshot(540, 960);
    const auto boxOf = [&](unsigned color) {
        // The box starts inside out, so the first pixel that matches sets both corners. If the
        // colour is nowhere, it stays inside out and the distances below come out far too large.
        Rect box{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (shot.at(x, y) == color) box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x, y))};
        return box;
    };
    // Only pixels of exactly the pure colour count, so blended edge pixels are left out of both
    // boxes. That is why the edges may be off by one pixel.
    const Rect fill = boxOf(white), outline = boxOf(red);
    EXPECT_LT(glm::distance(fill.center(), Vec2(270, 480)), 4);
    EXPECT_LE(glm::distance(fill.min - 10.f, outline.min), 1);
    EXPECT_LE(glm::distance(fill.max + 10.f, outline.max), 1);
}

TEST(Drawing, AFrameIsTheSameWhateverCameBeforeIt) {
    loadLayers("3");
    const std::function<void()> changes[] = {
        [] {},
        [&] { named("heart")->drawSize = Vec2(6.3f); },
        [&] { named("lid")->color = Color::hex(0xffff00); },
        [&] { named("turned")->sortingOrder = 1; },
        [&] { named("heart")->grey = 1; },
        [&] { named("glass")->setEnabled(false); },
        [&] { Camera::main()->background = Color::hex(0x808080); },
    };
    // Gives the first comparison an earlier frame of the same size to build on.
    shoot();
    for (const auto& change : changes) {
        change();
        // Drawn with the frame before it still at hand. The picture of another size then drops
        // that, and the second `shoot` draws the same scene from nothing, so a difference would
        // come from what was carried over.
        const Screenshot next = shoot();
        // Another size leaves nothing to build on.
        renderer::screenshot(54, 96);
        EXPECT_EQ(unlikeChannels(next, shoot()), 0) << "after change " << &change - changes;
    }
}

TEST(Drawing, ASurfaceThatKeepsItsPixelsIsPaintedOnlyWhereTheFrameChanges) {
    loadLayers("1");
    const std::function<void()> changes[] = {
        [&] { named("lid")->color = Color::hex(0xffff00); },
        [&] { named("lid")->object().setLocalPosition({-3, 7}); },
        [&] { named("heart")->grey = 1; },
        [&] { named("glass")->setEnabled(false); },
        [&] { Camera::main()->background = Color::hex(0x808080); },
    };
    // `drawFrame` is given no target; it paints onto this one, which must therefore live as long
    // as the surface is used. Its pixels last from frame to frame, which is what passing true to
    // the surface relies on.
    const Offscreen target(108, 192);
    renderer::Surface surface(true);
    ASSERT_TRUE(renderer::drawFrame(108, 192, &surface));
    Screenshot last = target.read();
    EXPECT_FALSE(renderer::drawFrame(108, 192, &surface)) << "a frame that looks as the last is drawn again";
    EXPECT_TRUE(surface.changed().empty());
    for (const auto& change : changes) {
        const auto index = &change - changes;
        change();
        ASSERT_TRUE(renderer::drawFrame(108, 192, &surface)) << "change " << index;
        const Screenshot mended = target.read();
        // The screenshot is a second, separate drawing of the same scene. It must leave the target
        // and the surface's record alone, as the next turn goes on from them.
        EXPECT_EQ(unlikeChannels(mended, shoot()), 0) << "change " << index;
        int unshown = 0;
        for (int y = 0; y < mended.height; ++y)
            for (int x = 0; x < mended.width; ++x) {
                // What differs from the last frame must lie in what is to be shown again; y runs up there.
                const Vec2 centre(x + 0.5f, mended.height - y - 0.5f);
                // Rows of the picture count from the top, so row 0 of 192 has its centre at 191.5
                // in the changed areas. The middle of the pixel is tested, as a point on an edge
                // could belong to either side.
                const bool shown = std::any_of(surface.changed().begin(), surface.changed().end(),
                                               [&](const Rect& area) { return area.contains(centre); });
                unshown += mended.at(x, y) != last.at(x, y) && !shown;
            }
        EXPECT_EQ(unshown, 0) << "change " << index;
        EXPECT_FALSE(surface.changed().empty()) << "change " << index;
        // Each frame is compared with the one just before it, because the changed areas describe
        // that step alone.
        last = mended;
    }
    // Only the lid's tiles were painted for its change, not the whole surface.
    named("lid")->color = Color::hex(0xff00ff);
    renderer::drawFrame(108, 192, &surface);
    float shownPixels = 0;
    // The lid is 10 by 10 pixels, but whole tiles are shown again, so the sum is larger than 100.
    // The limit is a quarter of the surface, 5184 pixels.
    for (const Rect& area : surface.changed()) shownPixels += area.size().x * area.size().y;
    EXPECT_LT(shownPixels, 108 * 192 / 4);
}

TEST(Drawing, ASurfaceThatGoesTakesItsTexturesWithIt) {
    loadLayers("1");
    const Offscreen target(108, 192);
    shoot();  // The sprites' pages and the glyphs are in.
    const auto textures = [] {
        int live = 0;
        // glIsTexture is true for a name that has been bound and not yet deleted, so adding the
        // answers counts the live textures. It covers names up to 4095 and needs a current
        // context.
        for (GLuint name = 1; name < 4096; ++name) live += glIsTexture(name);
        return live;
    };
    const int before = textures();
    for (const bool keepsPixels : {false, true}) {
        {
            renderer::Surface surface(keepsPixels);
            for (int frame = 0; frame < 4; ++frame) {
                // The lid moves in each frame, so that there is something to paint and the surface
                // gets to set up whatever it keeps.
                named("lid")->object().setLocalPosition({float(frame), 7});
                renderer::drawFrame(108, 192, &surface);
            }
            // A surface that does not keep its pixels paints each frame onto a copy of its own.
            if (!keepsPixels) {
                EXPECT_GT(textures(), before);
            }
        }
        // The surface has gone out of scope by now, so whatever it made must be deleted again. The
        // sprites' pages were loaded before the first count and do not disturb it.
        EXPECT_EQ(textures(), before) << "keeps pixels " << keepsPixels;
    }
}

TEST(Drawing, ASurfaceHoldsWhatMovedByLessThanAQuarterOfAPixel) {
    loadLayers("1");
    const Offscreen target(108, 192);
    renderer::Surface surface(true);
    // Until a frame looks as the last: what a kept surface sets up on its first frames may be drawn once more.
    const auto drawUntilStill = [&] {
        // Stops at the first frame that `drawFrame` reports as unchanged, and after three frames
        // in any case.
        for (int frame = 0; frame < 3 && renderer::drawFrame(108, 192, &surface);) ++frame;
    };
    ASSERT_TRUE(renderer::drawFrame(108, 192, &surface));
    drawUntilStill();
    const Ref<Object> lid = named("lid")->object();
    // The lid is drawn last, so the last point recorded is one of its corners, in pixels. The
    // record is that of the latest drawing, whether by `drawFrame` or by `shoot`.
    const auto shownX = [] { return renderer::lastRecorded().points().back().position.x; };
    const float start = shownX();
    // Ten pixels to a unit. Each step is measured from where the lid was last shown.
    const struct {
        float x;
        bool drawn;
        float shownFromStart;
    } steps[] = {
        {-1.99f, false, 0}, {-1.98f, false, 0}, {-1.97f, true, 0.3f}, {-1.95f, false, 0.3f}, {-1.94f, true, 0.6f}};
    // The lid starts at x = -2. At -1.99 and -1.98 it is 0.1 and 0.2 pixels off and is held. At
    // -1.97 it is 0.3 off, so it is drawn and becomes the new reference; from there -1.95 is 0.2
    // off and held, and -1.94 is 0.3 off and drawn, 0.6 from the start. Small steps therefore
    // cannot add up unseen.
    for (const auto& step : steps) {
        lid->setLocalPosition({step.x, 5});
        EXPECT_EQ(renderer::drawFrame(108, 192, &surface), step.drawn) << step.x;
        EXPECT_NEAR(shownX() - start, step.shownFromStart, 0.001f) << step.x;
        // A held frame leaves the old pixels in place, which may differ slightly from a screenshot
        // at the exact position, so it is not compared.
        if (!step.drawn) continue;
        const Screenshot shown = target.read();
        EXPECT_EQ(unlikeChannels(shown, shoot()), 0) << step.x;
        // Lets the surface come to rest, so that a later true from `drawFrame` is due to the next
        // step and not to its own setting up.
        drawUntilStill();
    }
    // A screenshot shows it where it is.
    shoot();
    EXPECT_NEAR(shownX() - start, 0.6f, 0.001f);
    lid->setLocalPosition({-1.93f, 5});
    shoot();
    // A tenth of a pixel beyond the last shown place would be held on the surface, but a
    // screenshot holds nothing: 0.07 units are 0.7 pixels.
    EXPECT_NEAR(shownX() - start, 0.7f, 0.001f);
    // What changes beside moving a little is shown at once, where it is.
    named("lid")->color = Color::hex(0xff00ff);
    EXPECT_TRUE(renderer::drawFrame(108, 192, &surface));
    EXPECT_NEAR(shownX() - start, 0.7f, 0.001f);
}

TEST(Drawing, ASurfaceHoldsWhatMovedALittleWhateverIsDrawnBeforeIt) {
    loadLayers("1");
    const Offscreen target(108, 192);
    renderer::Surface surface(true);
    renderer::drawFrame(108, 192, &surface);
    // The lid is all that is green.
    const auto lidX = [] {
        // Finds the lid by its colour and not by its place in the list, because that place is
        // about to change.
        for (const DrawList::Point& point : renderer::lastRecorded().points())
            if (point.color == std::array<std::uint8_t, 4>{0, 255, 0, 255}) return point.position.x;
        return -1.f;
    };
    const float start = lidX();
    // Drawn first now, and a tenth of a pixel further: every drawable comes at another place in the order.
    named("lid")->sortingOrder = -1;
    named("lid")->object().setLocalPosition({-1.99f, 5});
    renderer::drawFrame(108, 192, &surface);
    // Compared exactly: the position held is the very one recorded before, although the lid now
    // comes first and each of the others one place later.
    EXPECT_EQ(lidX(), start);
    named("lid")->object().setLocalPosition({-1.95f, 5});
    renderer::drawFrame(108, 192, &surface);
    // From -2 to -1.95 is half a pixel, more than the quarter that is held, so the lid is shown
    // where it is.
    EXPECT_NEAR(lidX() - start, 0.5f, 0.001f);
}

TEST(Drawing, PaintsWhatLiesStillUnderAChangeOnceAndCopiesItAfterwards) {
    // Four layers of every tile, of which only the top one moves: the green channel tells them apart.
    const auto frameWith = [](float lidX, std::uint8_t floor) {
        DrawList list;
        list.reset({160, 160});
        const auto quad = [&](Rect area, std::uint8_t green, std::uint8_t alpha) {
            const auto corner = [&](float x, float y) { return DrawList::Point{{x, y}, {}, {0, green, 0, alpha}}; };
            list.addQuad({}, {corner(area.min.x, area.min.y), corner(area.max.x, area.min.y),
                              corner(area.max.x, area.max.y), corner(area.min.x, area.max.y)});
        };
        quad({{0, 0}, {160, 160}}, floor, 255);
        quad({{0, 0}, {160, 160}}, 2, 128);
        quad({{8, 8}, {150, 150}}, 3, 128);
        quad({{lidX, 40}, {lidX + 40, 80}}, 4, 255);
        return list;
    };
    // Adds up the area of the triangles with the given green over all three parts. Each triangle
    // has one colour, so its first point decides, and those with an alpha of zero are passed over.
    const auto painted = [](const std::array<DrawList, 3>& parts, std::uint8_t green) {
        float area = 0;
        for (const DrawList& part : parts)
            for (std::size_t i = 0; i + 2 < part.points().size(); i += 3) {
                const auto& p = part.points();
                if (p[i].color[1] != green || p[i].color[3] == 0) continue;
                const Vec2 u = p[i + 1].position - p[i].position, v = p[i + 2].position - p[i].position;
                // Half the cross product of two sides is the triangle's area; its sign depends on
                // which way round the points go, so it is dropped.
                area += std::abs(u.x * v.y - u.y * v.x) / 2;
            }
        return area;
    };
    // Stands for the picture that settled tiles are painted into. The plan is given its size alone
    // here, and nothing is drawn.
    const SpritePage settled{.width = 160, .height = 160};
    Repainter plan;
    const auto planAt = [&](float lidX, std::uint8_t floor = 1) {
        // The same plan object takes one frame after another and compares each with the last, so
        // the calls below depend on their order.
        plan.plan(frameWith(lidX, floor), Color::hex(0), Repainter::Keeping::InPlace, &settled);
    };
    // A copy out of the settled picture carries full green, which none of the layers uses, so
    // copied area can be told from area painted anew.
    constexpr std::uint8_t copy = 255;
    planAt(0);
    EXPECT_EQ(painted(plan.settling(), 2), 0) << "nothing has stayed yet";
    // The second frame finds the three lower layers as they were on the tiles that the lid did not wholly hide, and
    // paints them once, to copy them.
    planAt(3);
    EXPECT_GT(painted(plan.settling(), 2), 0);
    EXPECT_EQ(painted(plan.settling(), 4), 0);
    EXPECT_GT(painted(plan.parts(), copy), 0);
    // Back where it was: only the lid is painted over the copy, and nothing settles again.
    planAt(0);
    EXPECT_EQ(painted(plan.parts(), 1) + painted(plan.parts(), 2) + painted(plan.parts(), 3), 0);
    EXPECT_GT(painted(plan.parts(), 4), 0);
    EXPECT_EQ(painted(plan.settling(), 2), 0);
    // A change underneath makes the settled pictures useless.
    planAt(3, 9);
    EXPECT_GT(painted(plan.parts(), 9), 0);
    // The second layer is as it was, but it is blended over the floor and must be painted again on
    // top of the new one.
    EXPECT_GT(painted(plan.parts(), 2), 0);
}

TEST(Drawing, AKeptSurfaceLooksTheSameWithItsSettledPictures) {
    loadLayers("1");
    const Offscreen target(108, 192);
    renderer::Surface surface(true);
    const auto lid = named("lid");
    for (int frame = 0; frame < 12; ++frame) {
        // The lid runs slantwise from (-3, 5) to (2.5, -2.7), over the glass, the turned square
        // and the heart, so tiles with several layers are uncovered again behind it.
        lid->object().setLocalPosition({-3 + frame * 0.5f, 5 - frame * 0.7f});
        // Now and then something changes under it, which the settled pictures must not hide.
        if (frame == 6) named("heart")->grey = 1;
        if (frame == 9) named("glass")->color = Color::hex(0xffff0080);
        ASSERT_TRUE(renderer::drawFrame(108, 192, &surface));
        const Screenshot kept = target.read(), whole = shoot();
        int unlike = 0;
        // Stricter than `unlikeChannels`: one step of rounding in a channel is allowed here, not
        // eight.
        for (std::size_t i = 0; i < kept.bytes.size(); ++i) unlike += std::abs(kept.bytes[i] - whole.bytes[i]) > 1;
        EXPECT_EQ(unlike, 0) << "frame " << frame;
    }
}

TEST(Drawing, AKeptSurfaceAndScreenshotsFollowEveryChangeAsAFrameDrawnAfresh) {
    loadLayers("1");
    const Offscreen target(108, 192);
    renderer::Surface surface(true);
    const Ref<Object> lid = named("lid")->object(), heart = named("heart")->object(),
                      turned = named("turned")->object(), glass = named("glass")->object();
    // The changes add up in this order. The heart becomes a child of the lid and moves with it,
    // and neither is used once the lid is destroyed; the last change touches only the wall.
    const std::function<void()> changes[] = {
        [] {},
        [&] { lid->setLocalPosition({-1, 4}); },
        [&] { named("heart")->color = Color::hex(0x00ffff); },
        [&] { named("lid")->color = Color::hex(0xff00ff); },
        // Far apart, in one frame.
        [&] {
            named("lid")->color = Color::hex(0xffff00);
            turned->setLocalPosition({0, -5});
        },
        [&] { heart->setParent(lid); },
        [&] { lid->setLocalPosition({2, 3}); },
        [&] { named("turned")->sortingOrder = 5; },
        [&] { glass->setSiblingIndex(100); },
        // Upright now, so that its shapes no longer pair with the last frame's.
        [&] { turned->setLocalRotation({0, 0, 0}); },
        [&] { turned->setLocalPosition({0.3f, -6}); },
        [&] { glass->setActive(false); },
        [&] { destroyNow(lid); },
        [&] { named("wall")->sprite = Sprite::find("kit/heart"); },
    };
    // Straight from the scene onto a picture of its own, with nothing kept from earlier frames.
    const auto afresh = [] {
        // Goes past the repainting altogether: the scene is recorded into an empty list and drawn
        // in one go. The list does not clear the picture, so that is done first, in the camera's
        // black. The picture ends with the lambda, and later frames go to `target` again.
        DrawList list;
        renderer::record(list, {108, 192});
        const Offscreen picture(108, 192);
        GlDevice::current().clear({{0, 0}, {108, 192}}, Color::hex(black));
        GlDevice::current().draw(list, {{0, 0}, {108, 192}});
        return picture.read();
    };
    // Gives the surface and the screenshots a frame each to build on, so that even the first
    // change is a step from something.
    renderer::drawFrame(108, 192, &surface);
    shoot();
    for (const auto& change : changes) {
        change();
        // Twice: the second frame may paint what lay still under the change in a picture of its own.
        for (int frame = 0; frame < 2; ++frame) {
            renderer::drawFrame(108, 192, &surface);
            const Screenshot kept = target.read(), shot = shoot(), whole = afresh();
            // Both are measured against the picture drawn afresh and not against each other, as
            // the two could share a mistake.
            EXPECT_EQ(unlikeChannels(kept, whole), 0) << "change " << &change - changes << ", frame " << frame;
            EXPECT_EQ(unlikeChannels(shot, whole), 0) << "change " << &change - changes << ", frame " << frame;
        }
    }
}

TEST(Drawing, PlansNoShapeUnderOneThatWasDrawnBeforeIt) {
    // Three translucent quads, each over the last; the middle one is drawn from a page, so the last could share a
    // call with the first but must not, or it would be painted under the middle one.
    const SpritePage page{.id = 7, .width = 16, .height = 16};
    DrawList frame;
    frame.reset({160, 160});
    const auto quad = [&](const SpritePage* from, Rect area, std::uint8_t green) {
        const auto corner = [&](float x, float y) { return DrawList::Point{{x, y}, {}, {0, green, 0, 128}}; };
        frame.addQuad({from, 0, true}, {corner(area.min.x, area.min.y), corner(area.max.x, area.min.y),
                                        corner(area.max.x, area.max.y), corner(area.min.x, area.max.y)});
    };
    quad(nullptr, {{0, 0}, {40, 40}}, 1);
    quad(&page, {{20, 20}, {60, 60}}, 2);
    // This quad overlaps both of the others: the first in 30 to 40 and the middle one in 30 to 50.
    // Moved into the first one's call, it would be blended under the middle one instead of over
    // it.
    quad(nullptr, {{30, 30}, {50, 50}}, 3);
    Repainter plan;
    plan.plan(frame, Color::hex(0));
    const DrawList& painted = plan.parts()[0];
    // Gives the first call that holds a point of this green. Each quad must come out in a later
    // call than the one under it.
    const auto callOf = [&](std::uint8_t green) {
        for (std::size_t call = 0; call < painted.batches().size(); ++call) {
            const DrawList::Batch& batch = painted.batches()[call];
            for (int i = batch.first; i < batch.first + batch.count; ++i)
                if (painted.points()[i].color[1] == green) return static_cast<int>(call);
        }
        return -1;
    };
    EXPECT_LT(callOf(1), callOf(2));
    EXPECT_LT(callOf(2), callOf(3));
}

TEST(Drawing, LeavesOutWhatSmallSolidSpritesHide) {
    // The green channel tells the quads apart; the backdrop is black.
    const auto quad = [](DrawList& list, Rect area, std::uint8_t green, std::uint8_t alpha, bool opaque = true) {
        const auto corner = [&](float x, float y) { return DrawList::Point{{x, y}, {}, {0, green, 0, alpha}}; };
        // Whether the picture is solid is given apart from the colour's alpha. A quad must be
        // solid in both to hide anything, and the last two cases take away one of them at a time.
        list.addQuad({nullptr, 0, opaque}, {corner(area.min.x, area.min.y), corner(area.max.x, area.min.y),
                                            corner(area.max.x, area.max.y), corner(area.min.x, area.max.y)});
    };
    const auto areaOf = [](const Repainter& plan, std::uint8_t green) {
        float area = 0;
        for (const DrawList& part : plan.parts())
            for (std::size_t i = 0; i + 2 < part.points().size(); i += 3) {
                const auto& p = part.points();
                if (p[i].color[1] != green) continue;
                const Vec2 u = p[i + 1].position - p[i].position, v = p[i + 2].position - p[i].position;
                area += std::abs(u.x * v.y - u.y * v.x) / 2;
            }
        return area;
    };
    // Tiles are 16 pixels here: each case covers nine whole tiles, and the first quad half of each of its edge tiles.
    const Rect whole{{0, 0}, {160, 160}}, small{{32, 32}, {80, 80}}, wide{{24, 24}, {88, 88}};
    // What counts is whether the centres of pixels are covered. Between 55.8 and 56.3 there is no
    // centre, so the two quads hide all nine tiles as one would. Between 55.4 and 55.6 lies 55.5,
    // so the tiles from 48 to 64 still show the layer beneath, and two columns of three tiles stay
    // hidden: 32 * 48.
    const struct {
        const char* name;
        std::uint8_t alpha;
        bool opaque;
        std::vector<Rect> over;
        float hidden;
    } cases[] = {
        {"solid", 255, true, {small}, 48 * 48},
        {"solid, not on the tile lines", 255, true, {wide}, 48 * 48},
        {"two that meet", 255, true, {{{24, 24}, {55.8f, 88}}, {{56.3f, 24}, {88, 88}}}, 48 * 48},
        {"two a column of pixels apart", 255, true, {{{24, 24}, {55.4f, 88}}, {{55.6f, 24}, {88, 88}}}, 32 * 48},
        {"see-through colour", 254, true, {small}, 0},
        {"see-through picture", 255, false, {small}, 0}};
    for (const auto& each : cases) {
        DrawList list;
        list.reset({160, 160});
        quad(list, whole, 1, 128);
        float area = 0;
        for (const Rect& over : each.over) {
            quad(list, over, 2, each.alpha, each.opaque);
            area += over.size().x * over.size().y;
        }
        // The solid quads follow a translucent one into a blended batch, so the batch's flag does
        // not say that they are solid; the plan has to find it out quad by quad.
        ASSERT_TRUE(list.batches().back().blended) << each.name;
        Repainter plan;
        plan.plan(list, Color::hex(0));
        // The hidden part is left out by whole tiles, so the area is exact: 25600 - 2304 = 23296
        // for the nine tiles. Tiles that are covered in part are painted in full.
        EXPECT_EQ(areaOf(plan, 1), 160 * 160 - each.hidden) << each.name;
        EXPECT_NEAR(areaOf(plan, 2), area, 0.01f) << each.name;
    }
}

TEST(Drawing, ShowsChangesFarApartInFewSmallAreas) {
    const auto frameWith = [](const std::vector<Vec2>& spots) {
        const auto corner = [](float x, float y) { return DrawList::Point{{x, y}, {}, {0, 255, 0, 255}}; };
        DrawList list;
        list.reset({540, 960});
        for (const Vec2& spot : spots)
            list.addQuad({}, {corner(spot.x, spot.y), corner(spot.x + 10, spot.y), corner(spot.x + 10, spot.y + 10),
                              corner(spot.x, spot.y + 10)});
        return list;
    };
    std::vector<Vec2> scattered;
    // Spreads the spots in a fixed pattern, the same at each run. The corners reach at most 519
    // and 939, so a spot of 10 by 10 stays on the surface of 540 by 960.
    for (int i = 0; i < 30; ++i) scattered.push_back({20 + (i * 97) % 500, 20 + (i * 331) % 920});
    // The row runs from x = 100 to 150 and y = 500 to 510, which touches the tiles from 96 to 160
    // in one row, four in all. The corner at (520, 940) lies across two tiles each way and takes
    // four, the one at (3, 3) fits into one.
    const struct {
        const char* name;
        std::vector<Vec2> spots;
        std::size_t mostAreas;
        float mostShown;
    } cases[] = {// The tiles are 16 pixels: one, and four.
                 {"two corners", {{3, 3}, {520, 940}}, 2, 5 * 16 * 16},
                 {"a row", {{100, 500}, {120, 500}, {140, 500}}, 1, 4 * 16 * 16},
                 // Far less than the box around them all.
                 {"scattered", scattered, 8, 540 * 960 / 2}};
    for (const auto& each : cases) {
        Repainter plan;
        // Plans an empty frame first, so that the second plan differs from it in the spots and
        // nothing else.
        plan.plan(frameWith({}), Color::hex(0), Repainter::Keeping::InPlace);
        plan.plan(frameWith(each.spots), Color::hex(0), Repainter::Keeping::InPlace);
        const std::vector<Rect>& areas = plan.changedAreas();
        EXPECT_LE(areas.size(), each.mostAreas) << each.name;
        float shown = 0;
        for (const Rect& area : areas) shown += area.size().x * area.size().y;
        EXPECT_LE(shown, each.mostShown) << each.name;
        for (const Vec2& spot : each.spots)
            EXPECT_TRUE(
                std::any_of(areas.begin(), areas.end(),
                            [&](const Rect& area) { return area.contains(spot) && area.contains(spot + 10.f); }))
                << each.name << " at " << spot.x << ", " << spot.y;
    }
}

TEST(Drawing, KeepsTheOrderOfUprightAndTurnedShapes) {
    // From the back: upright, turned, upright, turned, upright, all about the middle; and then perhaps a veil of half
    // black over the whole screen, which is large enough to be cut where the parts of a plan meet.
    const auto channelsNear = [](unsigned a, unsigned b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 2) return false;
        return true;
    };
    for (const bool veiled : {false, true}) {
        load(square(R"(name="a" color="#0f0" sortingOrder="0")", "8") +
             square(R"(name="b" color="#f00" rot="45" sortingOrder="1")", "6") +
             square(R"(name="c" color="#fff" sortingOrder="2")", "4") +
             square(R"(name="d" color="#ff0" rot="30" sortingOrder="3")", "3") +
             square(R"(name="e" color="#00f" sortingOrder="4")", "1.5") +
             (veiled ? square(R"(name="veil" color="#00000080" sortingOrder="5")", "10.8 19.2") : ""));
        shoot();
        const Screenshot shot = shoot();
        // Each point lies on one shape and outside those above it. (1.8, 0) is white because the
        // square turned by 30 degrees ends 1.5 along its own axis, and the point is at 1.8 * cos
        // 30 = 1.56. (3.5, 3.5) is green because the one turned by 45 reaches only to |x| + |y| =
        // 4.24.
        const struct {
            float x, y;
            unsigned color;
        } cases[] = {{0, 0, 0x0000ff}, {0, 1.2f, 0xffff00}, {1.8f, 0, white},
                     {0, 2.5f, red},   {3.5f, 3.5f, green}, {0, -7, black}};
        for (const auto& each : cases) {
            // Half black halves the channels. The shift lets the lowest bit of a channel fall into
            // the top of the next, and the mask takes it off again: 0xffffff becomes 0x7f7f7f.
            const unsigned expected = veiled ? (each.color >> 1) & 0x7f7f7f : each.color;
            EXPECT_PRED2(channelsNear, colorAt(shot, each.x, each.y), expected)
                << each.x << ", " << each.y << (veiled ? ", veiled" : "");
        }
    }
}

TEST(Drawing, PutsNoTurnedShapeAmongTheUprightOnesOverAllOthers) {
    // Tiles are 16 pixels here. A small upright square lies on two tiles: on the left one it is over a turned triangle,
    // on the right one under another. Lifted whole over all turned shapes, it would take the right one's triangle
    // with it, among the upright rectangles that the fast path wants alone.
    const auto point = [](float x, float y, std::uint8_t red) { return DrawList::Point{{x, y}, {}, {red, 0, 0, 128}}; };
    DrawList list;
    list.reset({160, 160});
    const DrawList::Point left[] = {point(1, 1, 255), point(14, 2, 255), point(3, 14, 255)};
    list.addTriangles({}, left);
    // From 8 to 24 across, this square is cut by the tile line at 16. Its red is 0 where the
    // triangles have 255, which tells them apart in the plan.
    list.addQuad({}, {point(8, 4, 0), point(24, 4, 0), point(24, 12, 0), point(8, 12, 0)});
    const DrawList::Point right[] = {point(18, 1, 255), point(30, 3, 255), point(20, 14, 255)};
    list.addTriangles({}, right);
    // Only a surface that keeps its pixels cuts shapes so; a screenshot is drawn as it always was.
    const SpritePage settled{.width = 160, .height = 160};
    Repainter plan;
    plan.plan(list, Color::hex(0), Repainter::Keeping::InPlace, &settled);
    // The last part is painted over the turned shapes. It may take the square's left half, which
    // lies over its triangle, but not a triangle, so none of its points may have any red.
    const DrawList& over = plan.parts()[2];
    EXPECT_FALSE(over.points().empty()) << "the square's left half";
    for (const DrawList::Point& each : over.points()) EXPECT_EQ(each.color[0], 0) << each.position.x;
}

TEST(Drawing, ABusyPlanIsTheSameWhetherItIsSharedOutOrNot) {
    // Hundreds of small shapes, upright and turned, over a solid floor, each frame a little further on: enough for a
    // plan to share out its bands of tiles and its parts, and across every band's edges.
    const auto frameAt = [](int frame) {
        DrawList list;
        list.reset({320, 480});
        const auto point = [](Vec2 at, std::uint8_t shade, std::uint8_t alpha) {
            return DrawList::Point{at, {}, {shade, std::uint8_t(255 - shade), 0, alpha}};
        };
        list.addQuad(
            {}, {point({0, 0}, 9, 255), point({320, 0}, 9, 255), point({320, 480}, 9, 255), point({0, 480}, 9, 255)});
        // A quarter of the shapes are triangles and a fifth are solid. A third stay in place while
        // the others move on by 3 pixels a frame, and some reach past the surface's edge.
        // Everything follows from `i` and `frame`, so both plans get the same input at each run.
        for (int i = 0; i < 600; ++i) {
            // Some stay where they are, so that the frames have settled pictures to keep.
            const Vec2 at(float(i * 37 % 300), float(i * 53 % 460 + (i % 3 == 0 ? 0 : frame * 3)));
            const auto shade = std::uint8_t(i % 251), alpha = std::uint8_t(i % 5 == 0 ? 255 : 128);
            if (i % 4 == 0) {
                const DrawList::Point turned[] = {point(at, shade, alpha), point(at + Vec2(21, 6), shade, alpha),
                                                  point(at + Vec2(4, 19), shade, alpha)};
                list.addTriangles({}, turned);
            } else {
                const float side = float(6 + i % 40);
                list.addQuad({}, {point(at, shade, alpha), point(at + Vec2(side, 0), shade, alpha),
                                  point(at + Vec2(side), shade, alpha), point(at + Vec2(0, side), shade, alpha)});
            }
        }
        return list;
    };
    const auto same = [](const DrawList& a, const DrawList& b) {
        const auto& p = a.points();
        const auto& q = b.points();
        // Points are compared byte by byte, so that even a difference in the last bit of a
        // coordinate counts. Empty lists skip memcmp, whose pointers must be valid even for a
        // length of zero.
        if (p.size() != q.size() || (!p.empty() && std::memcmp(p.data(), q.data(), p.size() * sizeof(p[0])) != 0))
            return false;
        return std::equal(a.batches().begin(), a.batches().end(), b.batches().begin(), b.batches().end(),
                          [](const DrawList::Batch& x, const DrawList::Batch& y) {
                              return x.page == y.page && x.scissor == y.scissor && x.blended == y.blended &&
                                     x.tinted == y.tinted && x.first == y.first && x.count == y.count;
                          });
    };
    const SpritePage settled{.width = 320, .height = 480};
    for (const auto keeping : {Repainter::Keeping::InPlace, Repainter::Keeping::Copy}) {
        // Both plans see the same frames in the same order, because each compares a frame with the
        // last one it planned itself.
        Repainter shared, alone;
        alone.sharesOut = false;
        for (int frame = 0; frame < 6; ++frame) {
            const DrawList list = frameAt(frame);
            const SpritePage* kept = keeping == Repainter::Keeping::InPlace ? &settled : nullptr;
            EXPECT_EQ(shared.plan(list, Color::hex(0), keeping, kept), alone.plan(list, Color::hex(0), keeping, kept));
            for (int part = 0; part < 3; ++part) {
                EXPECT_TRUE(same(shared.parts()[part], alone.parts()[part])) << "frame " << frame << ", part " << part;
                EXPECT_TRUE(same(shared.settling()[part], alone.settling()[part]))
                    << "frame " << frame << ", settling " << part;
            }
            EXPECT_EQ(shared.changedAreas().size(), alone.changedAreas().size()) << "frame " << frame;
        }
    }
}

TEST(Drawing, LoadsTheKeptPagesBeforeTheyAreDrawn) {
    const Sprite kept = Sprite::findResource("Clears/spark");
    load(R"(<object name="Pictures"><KeepLoaded sprites="Clears/spark"/></object>)" + square(R"(name="a")"));
    // No renderer in this scene shows the kept sprite; it is named by KeepLoaded alone. Four
    // frames give its page time to come in at its different levels.
    for (int frame = 0; frame < 4; ++frame) shoot();
    const Textures& textures = GlDevice::current().textures;
    for (int level = 0; level < DrawList::levelCount; ++level)
        EXPECT_TRUE(textures.isLoaded(kept.page(), level)) << "level " << level;
}

TEST(Drawing, ALiveFramePutsOffLargePagesCheaplyAndCatchesUpWithTheScreenshot) {
    // Pictures of a page each, at full size, and together far more than a frame may load.
    std::string pictures;
    // Keeps the pages already met, by address, so that the first sprite of a page is put into the
    // scene and its other sprites are not.
    std::set<const SpritePage*> pages;
    for (const std::string atlas : {"House", "Furniture", "Comic"})
        for (const Sprite& sprite : Sprite::inAtlas(atlas))
            if (pages.insert(&sprite.page()).second)
                pictures += fmt::format(R"(<SpriteRenderer name="{}" sprite="{}" drawSize="{} {}"/>)", pages.size(),
                                        sprite.path(), sprite.size().x / 100, sprite.size().y / 100);
    load(pictures);
    screen::setShape(540, 960);
    const Offscreen target(540, 960);
    Textures& textures = GlDevice::current().textures;
    const auto frameCount = [&] {
        // Counts the frame drawn at the start of the loop, then one more for as long as textures
        // are still put off. With nothing left to load the answer is 1, which the second count
        // expects.
        int frames = 1;
        for (renderer::drawFrame(540, 960); textures.hasPutOff(); ++frames) renderer::drawFrame(540, 960);
        return frames;
    };
    EXPECT_GT(frameCount(), 3);
    const Screenshot caughtUp = target.read();
    EXPECT_EQ(frameCount(), 1);
    // Exact equality: once caught up, the live frame must show the same levels of the same pages
    // as the screenshot.
    EXPECT_EQ(renderer::screenshot(540, 960).bytes, caughtUp.bytes);
}

TEST(Drawing, ATextureHoldsOnlyTheFirstPartOfAPageUntilMoreIsDrawn) {
    // Of one large page: a sprite in its top left quarter, and one whose middle lies well past half of it, across or
    // down, both smooth and solid in the middle, so that the page's own pixel there says what must be seen.
    pagefile::Pixels pixels;
    const auto texelAt = [&](Vec2 uv) {
        // Keeps one texel away from the page's edges, so that the neighbours at -1 and 1 are still
        // inside it.
        const glm::ivec2 at = glm::clamp(glm::ivec2(uv * Vec2(pixels.width, pixels.height)), glm::ivec2(1),
                                         glm::ivec2(pixels.width, pixels.height) - 2);
        return [&, at](int dx, int dy) { return pixels.values[(at.y + dy) * pixels.width + at.x + dx]; };
    };
    const auto isSmoothAndSolid = [&](Sprite sprite) {
        // Looks at the 3 by 3 texels about the sprite's middle: the alpha, in the top byte, must
        // be full, and no channel may stray by more than 2 from the centre. Filtering and a slight
        // shift then cannot change the colour that is expected.
        const auto texel = texelAt(sprite.uv().center());
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                for (int shift : {0, 8, 16, 24})
                    if (texel(dx, dy) >> 24 != 0xff ||
                        std::abs(int(texel(dx, dy) >> shift & 0xff) - int(texel(0, 0) >> shift & 0xff)) > 2)
                        return false;
        return true;
    };
    Sprite near, far;
    for (const std::string& atlas : Sprite::atlasNames()) {
        for (const Sprite& first : Sprite::inAtlas(atlas)) {
            const SpritePage& page = first.page();
            // Once `near` is set, the rest are passed over before the read below, which leaves
            // `pixels` holding the page of the pair. Otherwise the page must be 512 or more each
            // way, and the sprite must end within the first half both across and down.
            if (near || page.width < 512 || page.height < 512 || glm::any(glm::greaterThan(first.uv().max, Vec2(0.5f))))
                continue;
            pagefile::read(page.file, 0, pixels);
            if (!isSmoothAndSolid(first)) continue;
            for (const Sprite& other : Sprite::inAtlas(atlas))
                if (&other.page() == &page && glm::any(glm::greaterThan(other.uv().center(), Vec2(0.6f))) &&
                    isSmoothAndSolid(other)) {
                    near = first;
                    far = other;
                    break;
                }
        }
    }
    ASSERT_TRUE(near && far) << "no page has such sprites";

    // Shown one after the other, once the scene has been drawn for longer than it takes to come in.
    screen::setShape(1080, 1920);
    scenes::loadText("Test", fmt::format(R"(<scene><Camera name="Camera" background="#000"/>
                                            <SpriteRenderer name="near" sprite="{}" active="false"/>
                                            <SpriteRenderer name="far" sprite="{}" active="false"/></scene>)",
                                         near.path(), far.path()));
    frame::step();
    renderer::screenshot(1080, 1920);
    for (int step = 0; step < 300; ++step) frame::step();
    const auto show = [](const char* name) {
        // Sets both objects at each call, so that exactly one of them is shown.
        for (const char* each : {"near", "far"}) named(each)->object().setActive(std::string_view(each) == name);
        frame::step();
        return renderer::screenshot(1080, 1920);
    };
    // Each is drawn at its own size in the middle of the screen.
    const auto expectPageMiddle = [&](Sprite sprite, const Screenshot& shot) {
        // (540, 960) is the middle of a 1080 by 1920 picture, where the middle of the sprite
        // lands. The mask drops the texel's alpha, as the colours of a screenshot have none.
        const unsigned expected = texelAt(sprite.uv().center())(0, 0) & 0xffffff, seen = shot.at(540, 960);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int(seen >> shift & 0xff), int(expected >> shift & 0xff), 8)
                << sprite.path() << ": " << std::hex << seen << " for " << expected;
    };
    expectPageMiddle(near, show("near"));
    const Textures::Placement part = GlDevice::current().textures.placement(near.page(), 0);
    // After the near sprite alone the texture must hold a part of the page, yet one that reaches
    // at least to the sprite's far corner, measured in texels of that level. The far sprite then
    // has to come out right as well, although it was outside what the near one needed.
    EXPECT_FALSE(part.isWhole());
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::ivec2(near.uv().max * Vec2(part.levelSize)), part.size)));
    expectPageMiddle(far, show("far"));
}

TEST(Drawing, APartCutDownToWhatCanPaintLooksAsItsWholeQuad) {
    // Parts with wide clear margins, drawn from each level of their pages, turned, mirrored and at odd offsets, over
    // grey, so that anything the cut leaves out of the sprite, its filtering or its neighbours' bleeding shows.
    constexpr int side = 320;
    const auto paint = [](const DrawList& list) {
        const Offscreen picture(side, side);
        Textures& textures = GlDevice::current().textures;
        textures.patient = true;
        // A patient frame uploads each page it puts off in the next: a few rounds at most.
        int rounds = 0;
        do {
            if (++rounds > 100) fail("the textures were still put off after 100 frames");
            // Each round starts with a clear, so the round that counts is blended over plain grey
            // and not over the rounds before it.
            textures.beginFrame();
            GlDevice::current().clear({{0, 0}, {side, side}}, Color::hex(0x808080));
            GlDevice::current().draw(list, {{0, 0}, {side, side}});
        } while (textures.hasPutOff());
        // The textures belong to the device and outlive this picture, so the setting is put back
        // for whatever is drawn next.
        textures.patient = false;
        return picture.read();
    };
    const auto areaOf = [](const DrawList& list) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < list.points().size(); i += 3) {
            const Vec2 a = list.points()[i].position, b = list.points()[i + 1].position,
                       c = list.points()[i + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    };
    struct Case {
        const char* sprite;
        // `pixels` is the length of the longer side as drawn. For the same sprite, halving it from
        // 160 to 80 and then 40 moves the expected level on by one each time.
        float pixels, degrees;
        bool mirrored;
        int level;
    };
    const Case cases[] = {
        {"cast/QDO/hair", 300, 23, false, 0},   {"cast/QDO/hair", 160, 150, true, 1},
        {"cast/QDO/hair", 80, -61, false, 2},   {"cast/QDO/hair", 40, 200, true, 3},
        {"cast/QDO/backHair", 300, 0, true, 0}, {"cast/QDV/tail", 100, 37, false, 0},
        {"cast/QDV/scarf", 40, 95, false, 1},   {"cast/face/smile", 30, 12, true, 1},
    };
    for (const Case& each : cases) {
        const Sprite sprite = Sprite::load(each.sprite);
        const Vec2 size = sprite.size() * (each.pixels / std::max(sprite.size().x, sprite.size().y));
        std::array<DrawList, 2> lists;
        // The same quad is painted twice, first whole and then cut down, and nothing else differs
        // between the two lists.
        for (int cut = 0; cut < 2; ++cut) {
            DrawList& list = lists[cut];
            list.reset(Vec2(side));
            Painter painter(list, {{0, 0}, Vec2(side)});
            painter.cutsToReach = cut == 1;
            const float turn = glm::radians(each.degrees);
            Mat4 placed(1);
            // The matrix is filled by columns: where the x axis goes, where the y axis goes, and
            // the place. The odd fractions put the middle at (160.37, 159.79), so texels and
            // pixels do not line up.
            placed[0] = {std::cos(turn), std::sin(turn), 0, 0};
            placed[1] = {-std::sin(turn), std::cos(turn), 0, 0};
            placed[3] = {side / 2 + 0.37f, side / 2 - 0.21f, 0, 1};
            painter.begin(placed, {});
            const float left = each.mirrored ? 1 : 0;
            const auto corner = [&](float x, float y) {
                // Corners run from -0.5 to 0.5 times the size, so the quad turns about its middle.
                // Mirroring swaps only the texture's sides: with `left` at 1, the corner at x = 0
                // takes 1 and the one at x = 1 takes 0.
                return Vertex{(Vec2(x, y) - 0.5f) * size, {std::abs(left - x), y}, Color::hex(0xffffff)};
            };
            painter.quad(sprite, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
        }
        const std::string name = fmt::format("{} at {} pixels", each.sprite, each.pixels);
        ASSERT_EQ(lists[0].batches().size(), 1) << name;
        EXPECT_EQ(lists[0].batches()[0].level, each.level) << name;
        // Makes sure that the cut took off more than a tenth of the area; without that, the two
        // pictures would be alike for want of any cut.
        EXPECT_LT(areaOf(lists[1]), areaOf(lists[0]) * 0.9f) << name << " is not cut";
        const Screenshot whole = paint(lists[0]), cut = paint(lists[1]);
        int unlike = 0, worst = 0;
        for (std::size_t i = 0; i < whole.bytes.size(); ++i) {
            const int apart = std::abs(whole.bytes[i] - cut.bytes[i]);
            unlike += apart > 0;
            worst = std::max(worst, apart);
        }
        EXPECT_LE(worst, 2) << name << ", " << unlike << " channels apart";
    }
}
