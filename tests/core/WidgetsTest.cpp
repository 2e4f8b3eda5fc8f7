/*
 * Puts buttons, scrolling lists, the pager and small motions on a test canvas, drives them with
 * injected drags and taps, and checks positions, counts and active states. Each test shows its
 * markup first, since a new scene replaces the old canvas. Pointer positions count from the middle
 * of the screen, where the widgets under test lie, and the outcome is read after enough frames
 * have run.
 */
#include <gtest/gtest.h>

#include "Stage.h"
#include "core/motion/SpriteVertexAni.h"
#include "core/scroll/PagerTabs.h"
#include "core/scroll/ScrollAndMap.h"
#include "core/scroll/ScrollControl.h"
#include "core/scroll/ScrollRectMe.h"
#include "engine/base/Statics.h"
#include "engine/input/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using namespace stage;

int clicks = 0;
// The counter outlives a scene, so it is registered to go back to 0 when the statics are reset;
// the tests rely on starting from 0.
const statics::Reset resetClicks(statics::Order::Features, [] { clicks = 0; });

// The button is 600 wide, so a release 100 units from the middle is still on it and only the
// helper component can reject the tap.
void showButton(std::string_view helper) {
    show(fmt::format(R"(<use template="kit/Button" name="B" size="600"><BoxCollider/>{}</use>)", helper));
    canvas().at<Button>("B")->onClick.addListener([] { ++clicks; });
}

TEST(Buttons, ATapCountsWithinItsRangeAndOnceASecond) {
    showButton(R"(<UIButtonClick WaitTime="0.1"/>)");
    const auto clicksAfter = [](Vec2 release, float seconds) {
        drag({0, 0}, release);
        run(seconds);
        return clicks;
    };
    // The range is tested per axis: 100 along one axis is too far, but 99 on both counts, although
    // that is about 140 in a straight line.
    EXPECT_EQ(clicksAfter({100, 0}, 0.5f), 0);
    EXPECT_EQ(clicksAfter({0, -100}, 0.5f), 0);
    EXPECT_EQ(clicksAfter({99, 99}, 0.5f), 1);
    // Comes half a second after the counted tap and is ignored. It does not restart the waiting
    // time: the next tap is 1.1 seconds after the counted one, though just 0.6 after this one, and
    // counts.
    EXPECT_EQ(clicksAfter({0, 0}, 0.6f), 1);
    EXPECT_EQ(clicksAfter({0, 0}, 0.5f), 2);
    EXPECT_NEAR(canvas().at("B")->localScale().y, 1, 0.001);
    // Hidden straight after a tap and shown again, as a window is that a refused request closes and a later one opens.
    run(0.6f);
    EXPECT_EQ(clicksAfter({0, 0}, 0.2f), 3);
    canvas().at("B")->setActive(false);
    run(0.1f);
    canvas().at("B")->setActive(true);
    // Only about 0.3 seconds after the last counted tap, yet it counts, because hiding the button
    // ends the waiting time.
    EXPECT_EQ(clicksAfter({0, 0}, 0.2f), 4);
}

TEST(Buttons, ADoubleTapClosesOnce) {
    showButton("<UIButtonClose/>");
    drag({0, 0}, {0, 0});
    drag({0, 0}, {0, 0});
    // The first tap disables the button, so the second finds nothing to click. Half a second later
    // it must be usable again.
    EXPECT_EQ(clicks, 1);
    run(0.5f);
    EXPECT_TRUE(canvas().at<Button>("B")->enabled());
}

TEST(ScreenFitting, CorrectsOnlyNarrowScreens) {
    struct Case {
        int width, height;
        Vec2 cover, view;
        float titleY, scale;
    };
    // The order of the cases matters, since the cover keeps the size from the first canvas: 1536 *
    // 1920 / 2048 = 1440 wide. The second canvas is 1080 by 2340, which is 420 taller than 1920.
    // The title therefore moves by half of that, 210, and the view becomes 1080 * 2340 / 1920 =
    // 1316.25 wide.
    for (const Case& shape : {Case{1536, 2048, {1440, 1920}, {10, 10}, 0, 1},
                              Case{720, 1560, {1440, 1920}, {1316.25f, 2340}, 210, 1920.f / 2340}}) {
        screen::setShape(shape.width, shape.height);
        show(R"(<ScreenCorrection title="Title" wenzi="Caption" ChSizeObj="Cover"/>
                <ScaleCorrection name="Title"/><ScrollViewCorrection name="Caption" size="10"/>
                <BoxCollider name="Cover" size="1080 1920"/>)");
        EXPECT_EQ(canvas().at<BoxCollider>("Cover")->extent, shape.cover) << "the first canvas's size holds for good";
        EXPECT_NEAR(canvas().at("Title")->localPosition().y, shape.titleY, 0.01);
        EXPECT_NEAR(canvas().at("Caption")->localPosition().y, -shape.titleY, 0.01);
        EXPECT_NEAR(canvas().at("Title")->localScale().x, shape.scale, 1e-4);
        EXPECT_NEAR(glm::distance(canvas().at("Caption")->size(), shape.view), 0, 0.01);
    }
}

TEST(Scrolling, ItemsWrapToLaterPlacesUpToTheLimit) {
    show(R"(<ScrollView name="View" size="200 200" content="Content" edges="free">
              <ScrollAndMap name="Content" anchor="top-left" size="200" ConstraintCount="2" maxIndex="11">
                <repeat count="8"><object name="{i}" size="100"/></repeat>
              </ScrollAndMap>
            </ScrollView>)");
    const Ref<Object> content = canvas().at("View/Content");
    EXPECT_EQ(content->size(), Vec2(200, 450));
    // With two columns of 100, item 5 stands in the third row and second column: x is 100 + 50 and
    // y is -(200 + 50).
    EXPECT_EQ(content->at("5")->localPosition(), Vec3(150, -250, 0));
    std::string taken;
    // Set after the first layout, so the text records only the items that scrolling moves.
    content->get<ScrollAndMap>()->onInitializeItem = [&](Ref<Object>, int item, int place) {
        taken += fmt::format("{}:{} ", item, place);
    };
    content->setAnchoredPosition({0, 300});
    run(0.05f);
    // Items 0, 1 and 2 have left at the top and take the places 8, 9 and 10. Place 10 is the sixth
    // row, hence y = -550. Item 3 would get place 11, which maxIndex rules out, so it is hidden
    // instead.
    EXPECT_EQ(taken, "0:8 1:9 2:10 ");
    EXPECT_EQ(content->at("2")->localPosition(), Vec3(50, -550, 0));
    EXPECT_FALSE(content->at("3")->active());
}

TEST(Scrolling, AFlingEndsAfterHalfASecond) {
    // The content is 90000 high, so a fling ends by its own time limit and not at the edge.
    show(
        R"(<ScrollRectMe name="View" size="800" content="Content"><Image name="Content" size="800 90000"/></ScrollRectMe>)");
    int stops = 0;
    canvas().at<ScrollRectMe>("View")->stopScrollCallback = [&](Ref<Object>) { ++stops; };
    const auto heightAfter = [](float seconds) {
        run(seconds);
        return canvas().at("View/Content")->anchoredPosition().y;
    };
    for (int fling = 1; fling <= 2; ++fling) {
        drag({0, -300}, {0, 300}, 6);
        // The two values are read in this order: running 0 seconds steps no frame and gives the
        // height at release, and the second adds 0.55 seconds. The content must coast more than
        // 100 further and then stand still.
        const float released = heightAfter(0), stopped = heightAfter(0.55f);
        EXPECT_GT(stopped, released + 100);
        EXPECT_EQ(heightAfter(1), stopped);
        EXPECT_EQ(stops, fling);
    }
}

TEST(Pager, ASwipeTurnsOnePageAndNeverLeavesTheBook) {
    show(R"(<InputControl/>
            <ScrollControl m_Sensitive="4" m_VScrollBars="List" m_VScrollIndexs="3"/>
            <Scrollbar name="Pages" id="m_HScrollBar" value="0.653"/><Scrollbar name="Mark" id="m_Scrollbar_select"/>
            <Scrollbar name="List" value="1"/>
            <repeat count="4"><object name="B{n}" id="Button"/><object name="T{n}" id="target" pos="{i*200} 0"/></repeat>
            <object name="Selector" id="selector"><repeat count="4"><object name="{n}"/></repeat></object>)");
    struct Swipe {
        Vec2 by;
        int page;
        float rest;
    };
    // The swipes build on each other, starting on page 3. A vertical and a short one change
    // nothing, a long one to the left turns to page 4, a further one stays there as it is the
    // last, and 530 to the right goes back a single page.
    for (const Swipe& swipe : {Swipe{{0, 400}, 3, 0.653f}, Swipe{{-50, 0}, 3, 0.653f}, Swipe{{-400, 0}, 4, 0.96f},
                               Swipe{{-400, 0}, 4, 0.96f}, Swipe{{530, 0}, 3, 0.653f}}) {
        drag({0, 0}, swipe.by, 8);
        run(2);
        EXPECT_EQ(canvas().get<ScrollControl>()->mCurrentIndex, swipe.page);
        // Compared without tolerance: after two seconds the bar must rest exactly on the value of
        // its page.
        EXPECT_EQ(canvas().at<Scrollbar>("Pages")->value, swipe.rest);
    }
    // The vertical swipe did not turn a page but scrolled the list that belongs to page 3.
    EXPECT_LT(canvas().at<Scrollbar>("List")->value, 0.97f);
    // The current page shows its selector in place of its button, while the other page has its
    // button back.
    EXPECT_TRUE(canvas().at("Selector/3")->active() && !canvas().at("B3")->active() && canvas().at("B4")->active());
    EXPECT_EQ(Which_UI(), 3);
    canvas().get<ScrollControl>()->SetNextIndex(5);
    // A target beyond the last page is cut to 4.
    EXPECT_EQ(canvas().get<ScrollControl>()->mTargetIndex, 4);
    show("");
    // Without a pager in the scene the answer falls back to the house page.
    EXPECT_EQ(Which_UI(), housePage);
}

TEST(TextSpacing, RestartsOnEachLine) {
    show(
        R"(<Text name="Plain" text="AB\nCDE"/><Text name="Wide" text="AB\nCDE"><TextJianju _textSpacing="10"/></Text>)");
    const auto &plain = canvas().at<Text>("Plain")->layout().glyphs, &wide = canvas().at<Text>("Wide")->layout().glyphs;
    // The extra space adds up along a line and starts again on the next: A and B shift by 0 and
    // 10, then C, D and E by 0, 10 and 20.
    const List<float> shifts = {0, 10, 0, 10, 20};
    for (int i = 0; i < shifts.size(); ++i) EXPECT_NEAR(wide[i].origin.x - plain[i].origin.x, shifts[i], 0.001);
}

TEST(SmallMotions, DoTheirJobs) {
    show(R"(<CurvilinearMotion name="Ball" time="1" pointB="-4 1"/><Delay name="Late" delayTime="0.5"/>
            <UI name="Horse"><Image name="Image" size="100"/></UI>
            <object name="Rig"><repeat at="-1 1, 1 1, -1 -1, 1.5 -1"><object name="{i}" pos="{at}"/></repeat></object>
            <SpriteRenderer name="Jelly" sprite="kit/star"><SpriteVertexAni TargetTemplete="../Rig"/></SpriteRenderer>)");
    EXPECT_FALSE(canvas().at("Late")->active());
    EXPECT_EQ(canvas().at<Image>("Horse/Image")->sprite.name(), "2");
    EXPECT_EQ(canvas().at<SpriteVertexAni>("Jelly")->Param01, Vec4(0));
    // Three corners of the rig match those of the sprite, and the fourth stands at 1.5 in place of
    // 1. The parameters hold the offsets of two corners each, so only the third number is set, to
    // 0.5.
    EXPECT_EQ(canvas().at<SpriteVertexAni>("Jelly")->Param23, Vec4(0, 0, 0.5f, 0));

    Vec2 landed{0};
    // The ball removes itself on arrival, so its position is noted before each step and the last
    // one counts. The limit of 70 frames is slightly more than its flight of one second and keeps
    // the loop from hanging.
    for (int frames = 0; frames < 70 && canvas().find("Ball"); ++frames) {
        landed = canvas().at("Ball")->localPosition();
        frame::step();
    }
    EXPECT_FALSE(canvas().find("Ball"));
    EXPECT_LT(glm::distance(landed, Vec2(-4, 1)), 0.25f);
    EXPECT_TRUE(canvas().at("Late")->active());
}

}  // namespace
