/*
 * Shows the parts of a guide and takes them down again. A guide calls `begin`, then locks controls
 * and adds its mask, highlights, arrows and tip; what it locks or creates is noted in `locked_`,
 * `MarkList` and `ArrowList`. `GuideEnd` works from those lists, so a guide that goes round them
 * leaves things behind.
 */
#include "home/guides/MapGuideCtrl.h"
#include "core/screen/PanelMotion.h"

#include "engine/base/Log.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/guides/ArrowObj.h"
#include "home/guides/OpeningComic.h"

COMPONENT(MapGuideCtrl) {
    FIELD(FingerTouch);
    FIELD(FingerMove);
    FIELD(Arrow_u);
    FIELD(Arrow_d);
    FIELD(SquareMark);
    FIELD(CircularMark);
    FIELD(AllMark);
    FIELD(Duihua);
    FIELD(Mingming);
    FIELD(comic);
    FIELD(time);
    HANDLER(GuideEnd);
    HANDLER(AutoShowMissionUI);
    HANDLER(StarNameGuide);
    HANDLER(ConfirmNameRight);
    HANDLER(StartUnlockGuide);
    HANDLER(StartSelectSkinGuide);
    HANDLER(StartJiesuoRoomSkin);
    HANDLER(StartRoomkin);
    HANDLER(StartAddMapArrow);
    HANDLER(StartJiajuBuy);
}

namespace {

constexpr float arrowScale = 42;

}  // namespace

void MapGuideCtrl::onCreate() {
    _guide = this;
    setEnabled(false);
}

void MapGuideCtrl::onEnable() {
    comic->prepare();
}

void MapGuideCtrl::begin(int step) {
    is_start = true;
    index = step;
}

void MapGuideCtrl::GuideEnd() {
    is_start = false;
    NameType = 0;
    panels::hide(Mingming);
    unlockAll();
    DestroyAllList();
}

void MapGuideCtrl::DestroyAllList() {
    showsMapGuide_ = showsZoomGuide_ = showsPropGuide_ = false;
    Duihua->setActive(false);
    // A guide that follows in the same frame shows the mask again, so the hold the mask had must go now.
    panels::hide(Ref(&AllMark->object()));
    // Each list is emptied before its objects are destroyed, so it never holds one that is already
    // gone.
    for (List<Ref<Object>>* visuals : {&MarkList, &ArrowList})
        for (const Ref<Object>& visual : std::exchange(*visuals, {})) destroy(visual);
}

void MapGuideCtrl::pointAtStartButton() {
    addArrow(Arrow_d, home().PopUpUIObj->at("Play"), {0, 170});
}

// Switches the mask's button off, so `endOnMaskTap` has to come after this call, not before it.
void MapGuideCtrl::showMask(bool blocksTaps) {
    AllMark->object().setActive(true);
    AllMark->blocksTaps = blocksTaps;
    AllMark->get<Button>()->setEnabled(false);
}

void MapGuideCtrl::endOnMaskTap() {
    AllMark->get<Button>()->setEnabled(true);
}

// Rows count from 0 here and from 1 in the message. An empty list logs nothing, as `GetTipsInfo`
// has already reported a table that it could not read.
void MapGuideCtrl::showTip(int row) {
    if (TipsList.hasIndex(row)) return showTip(TipsList[row]);
    Duihua->setActive(false);
    if (!TipsList.empty()) logs::error("the guide's table of {} tips has no row {}", TipsList.size(), row + 1);
}

void MapGuideCtrl::showTip(const SceneGuide& tip) {
    Duihua->setActive(true);
    Duihua->setLocalPosition(Vec2(tip.x, tip.y));
    Duihua->at<Text>("Text")->text = GuideTips::SplitDuibaiAs11Char(tip.info);
}

// Both anchors sit on the parent's pivot, so `position` is measured from there and `size` does not
// stretch with the parent.
Ref<Object> MapGuideCtrl::addMark(const Ref<Object>& shape, const Ref<Object>& parent, Vec2 size, Vec2 position) {
    const Ref<Object> mark = instantiate(shape, parent);
    mark->setAnchors(parent->pivot(), parent->pivot());
    mark->setSize(size);
    mark->setAnchoredPosition(position);
    MarkList.add(mark);
    return mark;
}

Ref<Object> MapGuideCtrl::addPointer(const Ref<Object>& shape, const Ref<Object>& parent, Vec2 position) {
    const Ref<Object> pointer = instantiate(shape, parent);
    pointer->setLocalPosition(position);
    ArrowList.add(pointer);
    return pointer;
}

Ref<Object> MapGuideCtrl::addArrow(const Ref<Object>& shape, const Ref<Object>& parent, Vec2 position) {
    const Ref<Object> arrow = addPointer(shape, parent, position);
    arrow->setLocalScale({arrowScale, arrowScale, 1});
    // The shape is compared with the template itself: whatever is not `Arrow_u` counts as an arrow
    // that stands over its target and points down.
    arrow->require<ArrowObj>()->AniBegin(position, shape == Arrow_u ? ArrowObj::above : ArrowObj::below);
    return arrow;
}

// Notes only a control that was enabled. One that was off before the guide therefore stays off
// after it, and one reached by two overlapping `lockAll` calls is noted once.
void MapGuideCtrl::lock(const Ref<Component>& control) {
    if (!control->enabled()) return;
    control->setEnabled(false);
    locked_.add(control);
}

void MapGuideCtrl::lockAll(const Ref<Object>& root, const Ref<Object>& spared) {
    const auto lockEach = [&](const auto& controls) {
        for (const auto& control : controls)
            if (!spared || !control->object().isWithin(*spared)) lock(control);
    };
    lockEach(root->allInChildren<Button>());
    lockEach(root->allInChildren<Collider>());
}

void MapGuideCtrl::unlockAll() {
    // A control may have gone while the guide ran, which leaves an empty reference to skip.
    for (const Ref<Component>& control : std::exchange(locked_, {}))
        if (control) control->setEnabled(true);
}
