/*
 * Plays the short walk to the level just won. onStart picks the page of levels, builds its points,
 * puts arrow, fill and girl at their starting places, then pays and marks the milestones and
 * starts the animation. It needs an AfterWinTrack in the scene, whose girl it borrows and whose
 * LCBJiangLiId it sets. Timers then celebrate at 1 s and close at 2 s, when the girl is given back
 * and the track is destroyed, this component with it.
 */
#include "events/milestones/LandMarkPlay.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/tables/GameTables.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Figure.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/milestones/AfterWinTrack.h"

COMPONENT(LandMarkPlay) {}

namespace {

constexpr float stripHeight = 89, stripY = 21, markerShift = 38.5f;
constexpr float girlHeight = 103, girlArrivalHeight = 116, girlArrivalShift = 47.5f;
constexpr float walkSeconds = 1, closeSeconds = 2, celebrationSpeed = 1.2f;
constexpr int fillSteps = 10;
constexpr float fillStepSeconds = 0.1f;
tween::Options linearLocal() {
    return {.ease = Ease::Linear, .local = true};
}

}  // namespace

// Starts from the block of limits levels that holds local, slid back to end at maxLock if it runs
// over, then shifts by count when local lies in an outer quarter. With limits 8, local 21 lies at
// 5/8 and keeps 16 to 24, while 23 lies at 7/8 and moves the page on. Each edge is clamped by
// itself, so a page near the start or end can be shorter.
std::pair<int, int> LandMarkPlay::pageAround(int local, int maxLock) {
    int first = local - local % limits;
    int last = first + limits;
    if (last > maxLock) {
        first = maxLock - (limits - 1);
        last = maxLock;
    }
    const float along = static_cast<float>(local - first) / limits;
    const int shift = along > 0.75f ? count : along < 0.25f ? -count : 0;
    if (shift != 0) {
        first = std::max(first + shift, 0);
        last = std::min(last + shift, maxLock);
    }
    return {first, last};
}

// Counts from min, so the page has to be chosen first. Dividing by limits and not by max - min
// keeps the spacing the same on a shortened page.
float LandMarkPlay::pointX(int level) const {
    return Screen_width * static_cast<float>(level - min) / limits;
}

void LandMarkPlay::onStart() {
    AfterWinTrack& track = *findInScene<AfterWinTrack>();
    const Ref<Canvas> canvas = object().getInParents<Canvas>();
    Screen_width = std::max(1080.0f, canvas ? canvas->object().size().x : 0.0f);
    object().setSize({Screen_width, stripHeight});
    object().setAnchoredPosition({0, stripY});
    at("Image")->setSize({Screen_width, stripHeight});
    JiangLi = at("JiangLi");
    JiangLiContent = at("JiangLiContent");
    JianTou = at("jiantou");
    PointContent = at("PointContent");
    Point = PointContent->at("Point");
    local = DataLoader::player.Unlocklevel - 1;
    maxLock = GameTables::MyData.size();
    object().require<Image>()->sprite = Sprite::load("UI1/1");
    at<Image>("Image")->sprite = Sprite::load("UI1/2");
    JianTou->at<Image>("image")->sprite = Sprite::load("UI1/Layer 1266");
    track.girl->setParent(PointContent, Keep::World);

    std::tie(min, max) = pageAround(local, maxLock);
    const float along = static_cast<float>(local - min) / limits;
    at<Image>("Image")->fillAmount = along;
    JianTou->setAnchoredPosition({Screen_width * along, 0});
    JianTou->setActive(true);
    Point->setActive(false);
    JiangLi->setActive(false);
    for (int level = min; level <= max; ++level) {
        const Ref<Object> point = instantiate(Point, PointContent);
        point->setAnchoredPosition({pointX(level), 0});
        point->at<Text>("Text")->text = toText(level);
        point->name = toText(level);
        point->require<Image>()->sprite = Sprite::load("UI1/Layer 2489 copy 6");
        point->setActive(true);
        PointObjList.add(point);
    }
    const int lastWon = PointObjList.indexIf([this](const Ref<Object>& p) { return p->name == toText(local); });
    Girl_PosX2 = pointX(local);
    // The girl starts at the point before local's. If local's is the first, or isn't found, both
    // ends are equal and the arrival shift is her whole walk.
    Girl_PosX1 = lastWon > 0 ? PointObjList[lastWon - 1]->localPosition().x : Girl_PosX2;
    track.girl->setLocalPosition(Vec3(Girl_PosX1, girlHeight, 0));

    placeMarkers(track);
    animate(track);
}

void LandMarkPlay::placeMarkers(AfterWinTrack& track) {
    for (const ZhuXianJinDuConfig& row : GameTables::MyZhuXianJinDuData) {
        // Milestones on the page's edges or already passed get no marker; one on local itself
        // still does.
        if (row.Index <= min || row.Index >= max || row.Index < local) continue;
        const RewardConfig* reward = Milestones::rewardOf(row);
        if (!reward) continue;
        const Ref<Object> marker = instantiate(JiangLi, JiangLiContent);
        marker->require<Image>()->sprite = Sprite::load("UI1/21312");
        Milestones::ShowJiangLiImage(*reward, marker, track.LCBjiangliPre);
        marker->setActive(true);
        marker->setAnchoredPosition({pointX(row.Index) - markerShift, 0});
        marker->name = toText(row.ID);
        // Paid before the girl sets off. The id then decides whether the closing timer keeps the
        // dimmer and whether AfterWinTrack opens the pop-up.
        if (row.Index == local && Milestones::claim(row)) track.LCBJiangLiId = row.ZhuXianJiangLi;
    }
}

void LandMarkPlay::animate(AfterWinTrack& track) {
    const Vec3 arrow = JianTou->localPosition();
    tween::moveTo(JianTou, Vec3(arrow.x + Screen_width / limits, arrow.y, 0), walkSeconds, linearLocal());
    const Ref<Object> girl = track.girl;
    tween::moveTo(girl, Vec3(Girl_PosX2 + girlArrivalShift, girlArrivalHeight, 0), walkSeconds, linearLocal());
    const Ref<Figure> figure = girl->getInChildren<Figure>();
    if (figure) figure->play("walk", true);
    const Ref<Image> fill = at<Image>("Image");
    // Ten steps of 1 / (limits * 10), from 0 to 0.9 s, add one level's share in all, the distance
    // the arrow covers in the same second.
    for (int i = 0; i < fillSteps; ++i)
        TimeMgr::Wait(fillStepSeconds * static_cast<float>(i), [fill] {
            if (fill) fill->fillAmount += 1.0f / (limits * fillSteps);
        });

    // The timers below hold the track's owner and not this component, which is destroyed in the
    // second of them.
    const Ref<AfterWinTrack> owner = &track;
    TimeMgr::Wait(walkSeconds, [owner, figure] {
        if (!owner) return;
        if (figure) {
            figure->timeScale = celebrationSpeed;
            figure->play("teshu1", true);
        }
        if (owner->GetEffect) instantiate(owner->GetEffect, owner->girl)->name = "GetEffect";
    });
    TimeMgr::Wait(closeSeconds, [owner] {
        if (!owner) return;
        AfterWinTrack& done = *owner;
        if (const Ref<Object> effect = done.girl->find("GetEffect")) destroyNow(effect);
        // The strip goes with the track; the dimmer stays for the milestone's reward, should one follow.
        panels::releaseCovers(done.object());
        if (done.LCBJiangLiId != 0) panels::holdCovers(done.object(), {{done.LiChengBeiPauseUI}});
        done.girl->setActive(false);
        // The girl is still a child of the track's PointContent, so she has to move out before the
        // track is destroyed or she would go with it.
        done.girl->setParent(done.LandMarkContent, Keep::World);
        if (done.LiChengBeiObj) destroyNow(done.LiChengBeiObj);
        done.OutMapLCBTiShi();
    });
}
