/*
 * Builds a strip of level points and keeps it going under the player's drag with a fixed set of
 * objects. onStart lays the points out around the player's level, then place and placeMarkers set
 * the rest upon them. From then on onUpdate compares the parent's x with Content_PosX and, for a
 * drag of one step, moves a point from one end of PointList to the other. PointList therefore
 * stays sorted by label, and Content_PosX has to move with each recycled point.
 */
#include "events/milestones/LandMark.h"

#include <cmath>

#include "core/DataLoader.h"
#include "core/tables/GameTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/milestones/MilestonePanel.h"
#include "events/milestones/Milestones.h"

COMPONENT(LandMark) {
    FIELD(JianTou);
    FIELD(PointContent);
    FIELD(JiangLiContent);
    FIELD(JiangLi);
    FIELD(Point);
}

namespace {

constexpr float pagesPerLevel = 0.125f;
constexpr float stripHeight = 89, contentHeight = 319;
constexpr float markerShift = 38.5f, girlHeight = 103;
/// The points shown at rest before the player's own, of the eight in a page; the coin tip stands over the first three.
constexpr int shownBehind = 4;
constexpr float homeContentY = -22;
// Four of these are in view at rest and eight wait off to the left. At level 30 the points run
// from 18 to 41, with 26 to 33 in view.
constexpr int pointsBehind = 12;

void dressPoint(const Ref<Object>& point, int label) {
    point->name = toText(label);
    point->at<Text>("Text")->text = toText(label);
    point->require<Image>()->sprite = Sprite::load("UI1/Layer 2489 copy 6");
    point->setActive(true);
}

}  // namespace

float LandMark::spacing() const {
    // Rounding len up makes the strip whole pages: 100 levels give 13 pages, so 951.74 * 13 / 100,
    // about 123.7 a level.
    return Screen_width * static_cast<float>(len) / static_cast<float>(maxLock);
}

// Half a spacing before the first point and after the last, and the player's point half a spacing off a page's
// division, keep every point at rest whole inside the window.
float LandMark::pointX(int level) const {
    return (static_cast<float>(level) - 0.5f) * spacing();
}

int LandMark::labelOf(const Ref<Object>& point) const {
    return tryParseInt(point->at<Text>("Text")->text).value_or(0);
}

void LandMark::onStart() {
    const Ref<MilestonePanel> panel = findInScene<MilestonePanel>();
    if (panel) LCBjiangliPre = panel->LCBjiangliPre;
    Content = object().parent();
    Girl = Content->parent()->find("Girl");

    const int unlocked = DataLoader::player.Unlocklevel;
    local = unlocked - 1;
    startPoint = unlocked - pointsBehind;
    endPoint = startPoint + pointCount - 1;
    maxLock = Milestones::levelCount();
    len = static_cast<int>(std::ceil(static_cast<float>(maxLock) * pagesPerLevel));
    object().require<Image>()->sprite = Sprite::load("UI1/1");
    at<Image>("Image")->sprite = Sprite::load("UI1/2");
    JianTou->at<Image>("image")->sprite = Sprite::load("UI1/Layer 1266");

    Point->setActive(false);
    JiangLi->setActive(false);
    for (int label = startPoint; label <= endPoint; ++label) {
        const Ref<Object> point = instantiate(Point, PointContent);
        point->setAnchoredPosition({pointX(label), 0});
        // dressPoint shows the point, so hiding it has to come afterwards.
        dressPoint(point, label);
        // Points beyond either end of the main line are kept for recycling, unseen.
        point->setActive(label >= 1 && label <= maxLock);
        PointList.add(point);
    }
    const float width = pointX(maxLock) + spacing() / 2;
    object().setSize({width, stripHeight});
    at("Image")->setSize({width, stripHeight});
    Content->setSize({width, contentHeight});
    min = 0;
    max = std::max(width - Screen_width, 0.f);
    place();
    placeMarkers();
    built_ = true;
}

void LandMark::place() {
    const float a = pointX(local + 1);
    JianTou->setAnchoredPosition({a, 0});
    JianTou->setActive(true);
    at<Image>("Image")->fillAmount = a / at("Image")->size().x;
    // Brings the player's point to where the fifth stands at scroll 0: level 30 scrolls 25
    // spacings to the left, while levels 1 to 5 stay at 0. Near the last level the scroll stops at
    // -max.
    Content_PosX = std::clamp(pointX(shownBehind + 1) - a, -max, min);

    if (Girl) {
        // The index comes out as 11, as startPoint is 12 below the unlocked level. The girl takes
        // her place from the point, then moves to PointContent with her world position kept, so
        // recycling that point doesn't carry her along.
        const Ref<Object>& lastWon = PointList[local - startPoint];
        Girl->setParent(lastWon, Keep::Local);
        Girl->setAnchoredPosition({0, girlHeight});
        Girl->setParent(PointContent, Keep::World);
        Girl->setActive(true);
    }
    const bool atHome = scenes::current() == "MapScene";
    Content->setAnchoredPosition({Content_PosX, atHome ? homeContentY : 0});
}

void LandMark::placeMarkers() {
    // Markers are made anew after each recycling, so the old ones go first or they would double.
    destroyChildren(JiangLiContent);
    if (!LCBjiangliPre) return;
    for (const ZhuXianJinDuConfig& row : GameTables::MyZhuXianJinDuData) {
        if (row.Index <= local) continue;
        const RewardConfig* reward = Milestones::rewardOf(row);
        for (const Ref<Object>& point : PointList) {
            if (point->name != toText(row.Index) || !reward) continue;
            const Ref<Object> marker = instantiate(JiangLi, JiangLiContent);
            marker->require<Image>()->sprite = Sprite::load("UI1/21312");
            marker->setActive(true);
            marker->setAnchoredPosition({point->anchoredPosition().x - markerShift, 0});
            marker->name = toText(row.ID);
            Milestones::ShowJiangLiImage(*reward, marker, LCBjiangliPre);
        }
    }
}

// The point is taken by value, so it stays alive between leaving PointList and joining it again.
// Dressing also shows it, which brings a point hidden beyond the ends into use.
void LandMark::recycle(Ref<Object> point, int label, float x, bool toEnd) {
    point->setAnchoredPosition({x, 0});
    dressPoint(point, label);
    PointList.remove(point);
    if (toEnd) {
        point->setSiblingIndex(PointContent->childCount() - 1);
        PointList.add(point);
    } else {
        point->setSiblingIndex(0);
        PointList.insert(0, point);
    }
    Content_PosX += toEnd ? -step : step;
    placeMarkers();
}

void LandMark::onUpdate() {
    if (!built_ || !Content) return;
    const float contentX = Content->anchoredPosition().x;
    // Dragged left by a step. With Content_PosX at -1000 and the parent at -1125, the first point
    // goes to the end and Content_PosX becomes -1120.347, so the same drag doesn't count twice. A
    // longer drag is caught up one point a frame.
    if (Content_PosX - contentX >= step) {
        const int last = labelOf(PointList.last());
        if (last + 1 <= maxLock) recycle(PointList.first(), last + 1, pointX(last + 1), true);
    }
    if (contentX - Content_PosX >= step) {
        const int first = labelOf(PointList.first());
        if (first - 1 >= 1) recycle(PointList.last(), first - 1, pointX(first - 1), false);
    }
}
