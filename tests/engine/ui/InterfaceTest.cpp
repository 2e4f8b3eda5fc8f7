/*
 * Drives the interface as a player would: a test shows a canvas built from XML, queues pointer,
 * wheel or key input, steps frames until the queue is empty and then looks at the objects. Points
 * are given from the middle of the canvas, and drag() and tap() turn them into screen positions.
 * PointerSpy writes what it hears into one shared string, so the order of events across objects
 * can be compared as text. Input is handled only as frames are stepped, so a check has to come
 * after the steps.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

namespace inject = input::inject;

// Shared by the spies of a scene, each entry ending in a blank. A test that checks twice takes the
// string with std::exchange, so the second check sees only what is new.
std::string heard;

// Listens on both input paths at once: press, release and exit come through a collider, the click
// through a graphic. An object with only one of the two hears only that half.
class PointerSpy : public Component, public ColliderHandler, public PointerHandler {
public:
    void onPress() override { note("press"); }
    void onRelease() override { note("release"); }
    void onExit() override { note("exit"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    // Named as onClose by the kit panels' test. It needs an Animator on the same object.
    void closePanel() { get<Animator>()->play("UIClose"); }

private:
    void note(std::string_view what) { heard += fmt::format("{}.{} ", object().name, what); }
};

COMPONENT(PointerSpy) {
    HANDLER(closePanel);
}

void steps(int count) {
    while (count-- > 0) frame::step();
}

// Clears the log last, so nothing heard during the two settling frames reaches the test. The
// camera stands off the origin, so a mix-up of canvas and world positions shows.
void showCanvas(std::string_view children) {
    scenes::loadText("Test", fmt::format(R"(<scene><Canvas name="C">{}</Canvas>
                                            <Camera name="Eye" pos="4 3" halfHeight="7"/></scene>)",
                                         children));
    steps(2);
    heard.clear();
}

// Paths start at the canvas, so "." is the canvas itself.
Ref<Object> at(std::string_view path) {
    return scenes::root().at("C")->at(path);
}

/// Between points of the canvas.
void drag(Vec2 from, Vec2 to, int frames = 1) {
    const Vec2 centre = screen::size() / 2.f;
    inject::pointerDown(centre + from);
    // Each move is queued after a step, so the press has a frame of its own before the pointer
    // leaves it. From -200 to 200 in 6 frames the moves go to about -133, -67, 0, 67, 133 and 200.
    for (int i = 1; i <= frames; ++i) {
        frame::step();
        inject::pointerMove(centre + blend(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    inject::pointerUp(centre + to);
    while (inject::pending()) frame::step();
}

void tap(Vec2 point) {
    drag(point, point);
}

TEST(Input, InstantClicksTakeThreeFramesEach) {
    // Both clicks are queued before any frame runs. They must not merge: each is spread over a
    // press, a hold and a release frame, and the seventh frame is idle.
    for (int click = 0; click < 2; ++click) {
        inject::pointerDown({5, 5});
        inject::pointerUp({5, 5});
    }
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        frame::step();
        // Gives each frame one letter; a press is asked for first and so wins over a hold.
        seen += input::pointerPressed() ? 'D' : input::pointerHeld() ? 'H' : input::pointerReleased() ? 'U' : '-';
    }
    EXPECT_EQ(seen, "DHUDHU-");
}

TEST(Input, AWheelNotchSpreadsTwoFingersAndPressesNothing) {
    inject::wheel({500, 500}, 1);
    List<float> gaps;
    while (inject::pending()) {
        frame::step();
        EXPECT_FALSE(input::pointerHeld());
        // Frames with fewer than two fingers are left out, so first() and last() are the gaps at
        // the start and end of the pinch.
        if (input::touchCount() == 2) gaps.add(glm::distance(input::touchPosition(0), input::touchPosition(1)));
    }
    EXPECT_FLOAT_EQ(gaps.last(), gaps.first() * 2);
    EXPECT_EQ(input::touchCount(), 0);
}

TEST(Input, ATapFeedsBothPathsUnlessAModalIsUp) {
    // Near lies in front of Far, and both have colliders under the same point, so only Near may
    // hear the press. Pic has no collider and hears the click by way of its graphic.
    showCanvas(R"(<object name="Near" z="-1" size="200"><BoxCollider/><PointerSpy/></object>
                  <object name="Far" size="600"><BoxCollider/><PointerSpy/></object>
                  <Image name="Pic" size="200"><PointerSpy/></Image>
                  <object name="Dialog" active="false"><Modal/>
                    <Image name="Ok" pos="0 500" size="100"><PointerSpy/></Image></object>)");
    tap({0, 0});
    EXPECT_EQ(std::exchange(heard, ""), "Near.press Near.release Near.exit Pic.click ");
    // Ends 250 from the middle: outside Near and Pic, which reach to 100, but still on Far, which
    // reaches to 300. Near hears the exit before the release, Pic gets no click, and Far hears
    // nothing because the press was not its own.
    drag({0, 0}, {250, 0});
    EXPECT_EQ(std::exchange(heard, ""), "Near.press Near.exit Near.release ");

    at("Dialog")->setActive(true);
    tap({0, 0});
    EXPECT_FALSE(input::pointerReleased());
    tap({0, 500});
    // The log was not emptied in between, so this also shows that the tap at the middle reached
    // nothing under the dialog.
    EXPECT_EQ(heard, "Ok.click ");
    EXPECT_FALSE(pointer::tapPointOf(*at("Pic")));
}

TEST(Input, ATapLandsOnTheGraphicDrawnInFront) {
    struct Case {
        const char* layout;
        Vec2 point;
        const char* clicked;
    };
    // Closes the Image as well, so a layout opens the tag and {0} completes it. The cases that
    // write the spy out by hand do so to put a child in before the closing tag.
    constexpr const char* spied = "<PointerSpy/></Image>";
    // A later sibling lies in front, even of an earlier one's child, and a child in front of its
    // parent. A higher sortingOrder, on the image or on a group around it, or a nearer z overrides
    // that. Disabled images and those with blocksTaps off let the tap through. A clip of size 50
    // reaches 25 from the middle, so B is hit at 10 but not at 80.
    const Case cases[] = {
        {"<Image name='A' size='200'>{0}<Image name='B' size='200'>{0}", {0, 0}, "B"},
        {"<Image name='A' size='200'><PointerSpy/><Image name='A1' size='200'>{0}</Image>"
         "<Image name='B' size='200'>{0}",
         {0, 0},
         "B"},
        {"<Image name='A' size='200'><PointerSpy/><Image name='A1' size='100'>{0}</Image>", {0, 0}, "A1"},
        {"<Image name='A' size='200' sortingOrder='1'>{0}<Image name='B' size='200'>{0}", {0, 0}, "A"},
        {"<object name='G'><DrawGroup sortingOrder='1'/><Image name='A' size='200'>{0}</object>"
         "<Image name='B' size='200'>{0}",
         {0, 0},
         "A"},
        {"<Image name='A' z='-1' size='200'>{0}<Image name='B' size='200'>{0}", {0, 0}, "A"},
        {"<Image name='A' size='200'>{0}<Image name='B' size='200' enabled='false'>{0}", {0, 0}, "A"},
        {"<Image name='A' size='200'>{0}<Image name='B' size='200' blocksTaps='false'>{0}", {0, 0}, "A"},
        {"<Image name='A' size='200'>{0}<object name='K' size='50'><ClipRect/><Image name='B' size='200'>{0}</object>",
         {80, 0},
         "A"},
        {"<Image name='A' size='200'>{0}<object name='K' size='50'><ClipRect/><Image name='B' size='200'>{0}</object>",
         {10, 0},
         "B"},
    };
    for (const Case& test : cases) {
        const std::string layout = fmt::format(fmt::runtime(test.layout), spied);
        SCOPED_TRACE(layout);
        showCanvas(layout);
        tap(test.point);
        EXPECT_EQ(heard, fmt::format("{}.click ", test.clicked));
    }
}

TEST(Input, CollidersHaveTheirShapes) {
    showCanvas(R"(<CircleCollider name="Circle" radius="100"/>
                  <CapsuleCollider name="Capsule" extent="100 300"/>
                  <PolygonCollider name="Notched" points="-100 -100, 100 -100, 100 100, 0 0, -100 100"/>
                  <BoxCollider name="Turned" extent="300 20" rot="90"/>)");
    // The outside points lie within the shape's bounding box, except for Turned. (73, 73) is 103
    // from the centre of a circle of radius 100, and (45, 145) is 64 from the centre of a cap of
    // radius 50. (0, 30) falls in the notch, and the turned box is long in y instead of x.
    const struct {
        const char* name;
        Vec2 inside, outside;
    } cases[] = {{"Circle", {69, 69}, {73, 73}},
                 {"Capsule", {48, 99}, {45, 145}},
                 {"Notched", {80, 60}, {0, 30}},
                 {"Turned", {0, 140}, {140, 0}}};
    for (const auto& [name, inside, outside] : cases) {
        const Ref<Collider> collider = at(name)->get<Collider>();
        EXPECT_TRUE(collider->contains(at(".")->toWorld(Vec3(inside, 0)))) << name;
        EXPECT_FALSE(collider->contains(at(".")->toWorld(Vec3(outside, 0)))) << name;
        // Scaled to nothing, a collider must not even contain its own centre.
        at(name)->setLocalScale(0);
        EXPECT_FALSE(collider->contains(at(name)->position())) << name;
    }
}

TEST(Interface, TheCanvasCoversTheCameraOnATallScreen) {
    // Comes before showCanvas, so the canvas is built for the tall shape.
    screen::setShape(1080, 2340);
    showCanvas(R"(<object name="Corner" anchor="top-right"/>)");
    EXPECT_EQ(at(".")->rect().size(), Vec2(1080, 2340));
    EXPECT_LT(glm::distance(pointer::toScreen(at("Corner")->position()), Vec2(1080, 2340)), 0.1f);
}

TEST(Interface, AButtonIsDeafWhenOffOrCoveredAndItsSquashLeavesTheScaleAlone) {
    showCanvas(R"(<Image name="B" size="200"><Button/></Image>
                  <Image name="Cover" size="400" color="#0000"><CanvasGroup/></Image>)");
    const Ref<Button> button = at("B")->get<Button>();
    int clicks = 0;
    // Doubles the scale from within the click, while the button's squash is about to play. A
    // squash that put back a remembered scale would undo this.
    button->onClick.addListener([&] {
        ++clicks;
        at("B")->setLocalScale(at("B")->localScale() * 2.f);
    });
    // Each of the three taps has one reason to fail: the cover, which blocks even though it is
    // transparent, then interactable, then the disabled component.
    tap({0, 0});
    at("Cover")->get<CanvasGroup>()->blocksTaps = false;
    button->interactable = false;
    tap({0, 0});
    button->interactable = true;
    button->setEnabled(false);
    tap({0, 0});
    EXPECT_EQ(clicks, 0);

    button->setEnabled(true);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // The squash shows at first, holding the scale under 2. Once it is over the scale is exactly
    // 2, so nothing of it was left in.
    EXPECT_LT(at("B")->localScale().x, 1.95f);
    steps(60);
    EXPECT_EQ(at("B")->localScale(), Vec3(2));
}

TEST(Interface, AListScrollsInsteadOfClickingAndSpringsBackToItsEnd) {
    showCanvas(R"(<object name="List" size="400 600"><ClipRect/><ScrollView content="Rows" verticalBar="../Bar"/>
                    <object name="Rows" anchor="stretch-top" pivot="top"><ColumnLayout fitHeight="true"/>
                      <repeat count="5"><Image name="Row{n}" size="400 200"><PointerSpy/></Image></repeat>
                    </object></object>
                  <Scrollbar name="Bar" vertical="true"/>)");
    // Five rows of 200 make 1000 in a window of 600, so the list can scroll by 400. This point
    // lies on Row4 but below the clip, which ends at -300, so it must not click.
    tap({0, -400});
    tap({0, 0});
    // Starts on a row but moves too far to be a click. It throws the list past its end at 400,
    // from where it has to spring back.
    drag({0, -200}, {0, 200}, 6);
    EXPECT_EQ(heard, "Row2.click ");
    steps(5);
    EXPECT_GT(at("List/Rows")->anchoredPosition().y, 400);
    steps(120);
    EXPECT_NEAR(at("List/Rows")->anchoredPosition().y, 400, 0.01f);

    const Ref<Scrollbar> bar = at("Bar")->get<Scrollbar>();
    EXPECT_NEAR(bar->value, 0, 1e-4f);
    // The bar reads 0 at the end of the list and 1 at its top, so 0.75 leaves (1 - 0.75) * 400 =
    // 100.
    bar->value = 0.75f;
    steps(2);
    EXPECT_NEAR(at("List/Rows")->anchoredPosition().y, 100, 0.01f);
}

TEST(Interface, TheWheelScrollsTheListUnderItAndZoomsElsewhere) {
    showCanvas(R"(<object name="List" size="400 600"><ClipRect/><ScrollView content="Rows"/>
                    <object name="Rows" anchor="stretch-top" pivot="top"><ColumnLayout fitHeight="true"/>
                      <repeat count="5"><Image name="Row{n}" size="400 200"/></repeat>
                    </object></object>)");
    const Vec2 centre = screen::size() / 2.f;
    // Returns the most fingers seen in any frame: 0 if the list took the wheel, 2 if it became a
    // pinch.
    const auto turn = [&](Vec2 at, float notches) {
        int mostFingers = 0;
        inject::wheel(centre + at, notches);
        while (inject::pending()) {
            frame::step();
            mostFingers = std::max(mostFingers, input::touchCount());
        }
        return mostFingers;
    };
    const auto rows = [] { return at("List/Rows")->anchoredPosition().y; };

    EXPECT_EQ(turn({0, 100}, -1), 0);
    EXPECT_NEAR(rows(), 90, 0.01f);
    turn({0, 100}, -2);
    // One notch is 90, so five would reach 450; the list stops at 400.
    turn({0, 100}, -2);
    EXPECT_NEAR(rows(), 400, 0.01f) << "a list stops at its end";
    turn({0, -250}, 9);
    EXPECT_NEAR(rows(), 0, 0.01f);
    EXPECT_EQ(turn({600, 0}, 1), 2) << "beside the list the wheel still zooms";
    EXPECT_NEAR(rows(), 0, 0.01f);
}

TEST(Interface, LayoutsSkipHiddenChildrenAndNestWithinOneFrame) {
    showCanvas(R"(<object name="Row"><RowLayout spacing="20"/><object name="Mark" size="60"/>
                    <object name="Grid"><GridLayout cell="100" spacing="10" columns="2" fitWidth="true" fitHeight="true"/>
                      <repeat count="4"><object name="Cell{n}"/></repeat>
                    </object></object>)");
    at("Row/Grid/Cell2")->setActive(false);
    frame::step();
    // With Cell2 hidden, Cell4 is the third cell and opens the second row. The pitch is 110, so
    // the two columns stand at -55 and 55.
    EXPECT_EQ(Vec2(at("Row/Grid/Cell4")->localPosition()), Vec2(-55, -55));
    // The row is 60 + 20 + 210 = 290 wide, so Mark's middle is at -145 + 30.
    EXPECT_EQ(at("Row/Mark")->localPosition().x, -115);
    for (auto name : {"Cell3", "Cell4"}) at("Row/Grid")->at(name)->setActive(false);
    frame::step();
    // One column is left, so the row shrinks to 60 + 20 + 100 = 180 and Mark moves to -90 + 30.
    // The grid's new width has to reach the row within the one frame.
    EXPECT_EQ(at("Row/Mark")->localPosition().x, -60);
}

TEST(Interface, AGridCanCentreItsShortLastRow) {
    showCanvas(
        R"(<object name="Left"><GridLayout cell="100" spacing="10" columns="3"/><repeat count="4"><object name="Cell{n}"/></repeat></object>
                  <object name="Mid"><GridLayout cell="100" spacing="10" columns="3" centerLastRow="true"/>
                    <repeat count="5"><object name="Cell{n}"/></repeat></object>)");
    frame::step();
    // Without centerLastRow the fourth cell stands right under the first.
    EXPECT_EQ(at("Left/Cell4")->localPosition().x, at("Left/Cell1")->localPosition().x);
    // Two cells under three: each half a pitch in from the outer ones.
    EXPECT_EQ(at("Mid/Cell4")->localPosition().x, at("Mid/Cell1")->localPosition().x + 55);
    EXPECT_EQ(at("Mid/Cell5")->localPosition().x, at("Mid/Cell3")->localPosition().x - 55);
    EXPECT_EQ(at("Mid/Cell1")->localPosition().y, at("Mid/Cell3")->localPosition().y);
}

TEST(Interface, TextShrinksToStayInsideItsRectangle) {
    showCanvas(R"(<Text name="T" size="200 50" fontSize="50" text="体力"/>)");
    const Ref<Text> label = at("T")->get<Text>();
    EXPECT_EQ(label->layout().fontSize, 50);
    label->text = "体力已经满了";
    EXPECT_EQ(label->layout().lineCount, 1);
    EXPECT_LE(label->layout().size.x, 200.5f);
    // The height is that of the unshrunk text: at size 50 about four characters fit across 200, so
    // six need two lines.
    EXPECT_NEAR(label->preferredHeight(), 125, 1);
}

TEST(Interface, TheKitsControlsAnswerTheFingerAndTheKeys) {
    showCanvas(R"(<use template="kit/Input" name="Name" maxLength="3"/>
                  <use template="kit/Slider" name="Volume" pos="0 300" size="452 100"/>)");
    const Ref<InputField> field = at("Name")->get<InputField>();
    // Gives the field the keyboard; the text injected below depends on it.
    tap({0, 0});
    inject::text("果园ab");
    inject::edit(input::Keystroke::Kind::Left);
    inject::edit(input::Keystroke::Kind::Backspace);
    inject::text("香");
    inject::composition("jia");
    frame::step();
    // The limit of 3 cuts the typed text to "果园a". Left puts the caret before the "a", Backspace
    // removes "园" and "香" takes its place. The composition shows at the caret in the label but is
    // not part of the text.
    EXPECT_EQ(field->text, "果香a");
    EXPECT_EQ(field->label->text, "果香jiaa");

    // The pointer leaves the slider upwards and the handle still follows its x. Pressing the
    // slider also takes the keyboard from the field, which drops the unfinished composition.
    drag({150, 300}, {-100, 500}, 3);
    EXPECT_NEAR(at("Volume")->get<Slider>()->value, 0.25f, 1e-3f);
    EXPECT_FALSE(input::wantsText());
    EXPECT_EQ(field->label->text, "果香a");

    // Markup in it, given or typed, is drawn as letters.
    field->maxLength = 0;
    field->text = "<color=#ff0000>果";
    tap({0, 0});
    inject::text("</color>");
    frame::step();
    EXPECT_EQ(field->text, "<color=#ff0000>果</color>");
    // The opening tag has 15 characters, the closing one 8, and "果" makes 24.
    EXPECT_EQ(field->label->layout().glyphs.size(), 24U);
    for (const PlacedGlyph& glyph : field->label->layout().glyphs) EXPECT_FALSE(glyph.tagged);
}

TEST(Interface, KitPanelsCloseUnseenAndOpenAgainEvenFromScaleZero) {
    for (const auto& [kind, close] : {std::pair("Panel", "P/Close"), std::pair("Popup", "P/Panel/Close")}) {
        SCOPED_TRACE(kind);
        showCanvas(fmt::format(R"x(<use template="kit/{}" name="P" onClose="PointerSpy.closePanel">
                                     <PointerSpy/></use>)x",
                               kind));
        const Ref<Animator> animator = at("P")->get<Animator>();
        steps(30);
        // tapPointOf gives a screen position while tap counts from the middle, hence the
        // subtraction. value() throws if the button cannot be tapped.
        tap(pointer::tapPointOf(*at(close)).value() - screen::size() / 2.f);
        steps(30);
        EXPECT_EQ(drawStateOf(*at(close)).alpha, 0);

        // The animator is off while the panel comes back at scale zero, so it is enabled with that
        // scale in place. The opening must still end at full size and not at the scale it found.
        animator->setEnabled(false);
        at("P")->setActive(false);
        at("P")->setLocalScale(0);
        at("P")->setActive(true);
        animator->setEnabled(true);
        animator->play("UIOpen");
        steps(30);
        EXPECT_EQ(drawStateOf(*at(close)).alpha, 1);
        EXPECT_EQ(at(close)->worldScale().x, at(".")->worldScale().x);
    }
}

}  // namespace
