// What the steps of PlayGuideCtrl show: marks, the finger, arrows and tips.

#include <map>

#include "board/JewelSpawner.h"
#include "board/cells/CellObj.h"
#include "core/timers/TimeMgr.h"
#include "engine/ui/Shade.h"
#include "engine/ui/Text.h"
#include "home/guides/ArrowObj.h"
#include "play/effects/EffectSpawner.h"
#include "tutorial/BoardFinger.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

using enum PlayGuideCtrl::JewelMarkType;

/// The upper edge of the board's highest cell, in the world.
float boardTop() {
    // Starts below any height, so boards that lie under zero work too. A board without cells
    // returns minus infinity.
    float top = -std::numeric_limits<float>::infinity();
    for (const Ref<CellObj>& cell : liveBoard().GribCellObj) {
        if (!cell) continue;
        const Ref<Object> square = &cell->object();
        // Half the parent's height is added to the cell's centre: a centre at 3.2 with a scale of
        // 0.8 gives an upper edge of 3.6.
        top = std::max(top, square->position().y + 0.5f * square->parent()->worldScale().y);
    }
    return top;
}

/// The squares that each shape marks besides its middle, y up.
const std::map<PlayGuideCtrl::JewelMarkType, List<Vec2>> shapes = {
    {Three_h_u, {{0, 1}, {1, 0}, {-1, 0}}},
    {Three_v_u, {{0, -1}, {0, 1}, {0, -2}}},
    {One_u, {Vec2(0, 1)}},
    {Four_h_d, {{0, -1}, {-1, 0}, {1, 0}, {2, 0}}},
    {Four_c_u, {{0, 1}, {1, 0}, {1, -1}, {0, -1}}},
    {Five_c_r, {{-1, -1}, {1, 0}, {0, -1}, {-1, 0}}},
    {Five_t_u, {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, -2}}},
    {Five_l_u, {{0, 1}, {2, 0}, {0, -1}, {1, 0}, {0, -2}}},
    {Five_h_d, {{-2, 0}, {2, 0}, {0, -1}, {1, 0}, {-1, 0}}},
    {Six_v, {{-2, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 0}, {2, 0}}},
    {One, {}},
    {Three_v_d, {{0, -1}, {0, 1}, {0, 2}}},
    {Three_h_l, {{0, 1}, {1, 0}, {2, 0}}},
    {L_u, {{0, -1}, {1, 0}, {0, -2}}},
    {L_d, {{0, 1}, {0, 2}, {1, 0}}},
    {Eight_h, {{0, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}, {0, -6}, {0, -7}, {0, -7.25f}}},
    {Three_h_r, {{-1, 0}, {1, 0}, {-2, 0}}},
    {Five_l_d, {{0, 1}, {-2, 0}, {0, 2}, {0, -1}, {-1, 0}}},
    {Five_l_r, {{1, 0}, {-2, 0}, {0, -1}, {-1, 0}, {0, -2}}},
    {One_r, {Vec2(1, 0)}},
    {Five_L_d, {{-1, 0}, {-2, 0}, {0, -1}, {0, 1}, {0, 2}}},
    {Three_v_r, {{0, -1}, {0, 1}, {1, 0}}},
    {Four_v_r, {{0, 1}, {0, -1}, {1, 0}, {0, -2}}},
    {Five_h_u, {{-2, 0}, {2, 0}, {0, 1}, {1, 0}, {-1, 0}}},
    {Four_c, {{0, -1}, {-1, -1}, {-1, 0}}},
};

// Place and scale are local to the parent, so a scaled parent also scales what is made here.
Ref<Object> make(std::string_view name, const Ref<Object>& parent, Vec3 place, Vec3 scale) {
    const Ref<Object> made = instantiate(loadTemplate(fmt::format("EffectPref/Scene/{}", name)), parent);
    made->setLocalPosition(place);
    made->setLocalScale(scale);
    return made;
}

}  // namespace

// Removes whatever a step put into markList: square marks, the hand and the ring round a button.
// Arrows are kept in ArrowList and stay.
void PlayGuideCtrl::clearMarks() {
    for (const Ref<Object>& mark : std::exchange(markList, {})) destroy(mark);
}

// Clears the earlier marks first, the hand included, so a step must call this before
// ShouZhiYinDao.
void PlayGuideCtrl::IniJewelmark(Vec2 middle, JewelMarkType type) {
    clearMarks();
    const auto shape = shapes.find(type);
    // A type without an entry leaves the board with no marks at all.
    if (shape == shapes.end()) return;

    const Ref<Object> pieces = JewelSpawner::spawn->JewelParent;
    const auto mark = [&](Vec2 square) {
        // Cancels the scale of the pieces' parent: at 0.5 the mark gets a scale of 2.
        markList.add(make("SquareMark", pieces, Vec3(square, 0), Vec3(1 / pieces->localScale().x)));
    };
    // The middle comes first in the list; frameMarksAsOne relies on that.
    mark(middle);
    // Three_h_u round (4, 4) adds (4, 5), (5, 4) and (3, 4).
    for (Vec2 offset : shape->second) mark(middle + offset);
}

// Gives a block of marks one common outline by enlarging the first mark's frame and hiding the
// others. The list must not be empty, and each entry needs a Spotlight and a Frame, so this comes
// before the hand is added.
void PlayGuideCtrl::frameMarksAsOne() {
    for (const Ref<Object>& mark : markList) {
        mark->require<Spotlight>()->rim = {};
        mark->at("Frame")->setActive(mark == markList.first());
    }
    const Ref<Object> frame = markList.first()->at("Frame");
    // Shifts the frame left and down from the middle, which suits a two by two block whose upper
    // right square is the middle, as in Four_c.
    frame->setLocalPosition(Vec2(-0.5f));
    frame->setLocalScale(2.05f);
}

void PlayGuideCtrl::ShouZhiYinDao(Vec2 pos1, Vec2 pos2) {
    constexpr float hiddenSeconds = 0.35f;
    const Ref<Object> hand = make("Finger", EffectSpawner::effect->parent, {pos1.x + 0.5f, pos1.y, 1}, Vec3(2));
    hand->require<finger>()->showSwap(pos1, pos2);
    // The step may end within this time and clearMarks destroy the hand, so the callback tests it
    // first.
    TimeMgr::Wait(hiddenSeconds, [hand] {
        if (hand) hand->child(0)->child(0)->setActive(true);
    });
    // In markList the hand goes away together with the marks of its step.
    markList.add(hand);
}

Ref<Object> PlayGuideCtrl::makeArrow(const Ref<Object>& parent, Vec2 place) {
    const Ref<Object> arrow = make("Arrow_d", parent, Vec3(place, 0), {42, 42, 1});
    arrow->require<ArrowObj>()->AniBegin(place, ArrowObj::below);
    return arrow;
}

// The ring and the arrow go into separate lists: clearMarks takes only the ring, and the arrow
// must be destroyed through ArrowList.
void PlayGuideCtrl::pointAt(const Ref<Object>& button) {
    markList.add(make("CircularMark", button, Vec3(0), Vec3(1)));
    ArrowList.add(makeArrow(button, {0, 256}));
}

void PlayGuideCtrl::showTip(const SceneGuide& tip) {
    AllMark->setActive(true);
    Duihua->setLocalPosition(Vec3(tip.x, tip.y, 0));
    Duihua->at<Text>("Text")->text = GuideTips::SplitDuibaiAs11Char(tip.info);
    Duihua->setActive(true);
}

// Uses only the tip's x; the height from showTip is replaced by one that follows the board's upper
// edge.
void PlayGuideCtrl::showTipAboveBoard(const SceneGuide& tip) {
    constexpr float gap = 16;
    showTip(tip);
    // Where the room above the board is less than the tip, it covers the head-up display, which the mask dims.
    const float top = Duihua->parent()->toLocal(Vec3(0, boardTop(), 0)).y;
    // Subtracting the lower edge of the tip's rectangle puts that edge 16 above the board. With
    // the board's top at 300 and min.y at -80, the tip goes to 396 and its lower edge to 316.
    Duihua->setLocalPosition(Vec2(tip.x, top + gap - Duihua->rect().min.y));
}
