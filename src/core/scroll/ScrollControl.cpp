/*
 * Moves a row of pages with one horizontal scrollbar and, on a page that has a list, that list
 * with its own scrollbar. A press records where the pointer and the pages stand, and on a page
 * with a list the first drag step then picks which of the two moves. The release sets mCanMove,
 * and from there onUpdate runs coast() for a list or snap() for the pages, frame by frame, until
 * that method clears the flag. Dragging, coasting and snapping share mMoveSpeed, and mIsScollV
 * tells which scrollbar is meant.
 */
#include "core/scroll/ScrollControl.h"

#include "core/scroll/InputControl.h"
#include "core/scroll/PagerTabs.h"
#include "core/sound/SoundController.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Slider.h"
#include "home/CameraMovement.h"
#include "store/StorePanel.h"

namespace {

struct Page {
    /// Targets up to `upTo` belong to this page, and come to rest at `rest`.
    float upTo, rest;
    float indicator;
};

// Rows stand in rising order of `upTo`, because snap() takes the first that fits, and INFINITY in
// the last makes sure that one does. Each `rest` lies in its own row's range, so looking up a rest
// position finds the same page again.
const List<Page> pages = {
    {0.05f, 0.027f, 0}, {0.36f, 0.345f, 0.3334f}, {0.6667f, 0.653f, 0.6667f}, {INFINITY, 0.96f, 1}};

constexpr int storePage = 1;
constexpr float snapDistance = 0.01f, coastLossPerFrame = 0.001f;

}  // namespace

void ScrollControl::onCreate() {
    if (m_Num <= 1) logs::error("{}: a pager needs at least two pages", object().path());
    // The width divides by m_Num - 1, so a single page would divide by zero. Four pages give a
    // width of 1/3.
    m_Num = std::max(m_Num, 2);
    mPageWidth = 1.f / static_cast<float>(m_Num - 1);
    mDragParam = m_Sensitive * mPageWidth;
    mCurrentIndex = mTargetIndex = GetCurrentIndex(m_HScrollBar->value);
}

void ScrollControl::onStart() {
    InputControl& source = *InputControl::Instance;
    source.EVENT_MOUSE_DOWN.subscribe(this, [this](Vec2) { OnPointerDown(); });
    source.EVENT_MOUSE_UP.subscribe(this, [this](Vec2) { OnPointerUp(); });
    source.EVENT_MOUSE_DRAG.subscribe(this, [this](Vec2) { OnDrag(); });
    SetNextIndex(mCurrentIndex);
}

void ScrollControl::OnDestory() {
    InputControl& source = *InputControl::Instance;
    for (MouseEvent* event : {&source.EVENT_MOUSE_DOWN, &source.EVENT_MOUSE_UP, &source.EVENT_MOUSE_DRAG})
        event->unsubscribe(*this);
}

int ScrollControl::GetCurrentIndex(float pCurrentValue) const {
    // With four pages, a value of 0.345 gives 0.345 * 3 + 1 = 2.035, which rounds to page 2.
    return roundToInt(pCurrentValue / mPageWidth + 1);
}

void ScrollControl::aimAt(int page) {
    mTargetIndex = std::clamp(page, 1, m_Num);
    mTargetPosition = static_cast<float>(mTargetIndex - 1) * mPageWidth;
}

void ScrollControl::SetNextIndex(int pIndex) {
    aimAt(pIndex);
    // Without this a list that was scrolled last would make onUpdate coast instead of snapping to
    // the new page.
    mIsScollV = false;
    mCanMove = true;
}

Vec2 ScrollControl::takePointerStep() {
    const Vec2 position = input::pointerPosition();
    return position - std::exchange(mOldPosition, position);
}

void ScrollControl::OnPointerDown() {
    mOldValue = m_HScrollBar->value;
    mOldPosition = input::pointerPosition();
    mCurrentIndex = GetCurrentIndex(mOldValue);
    const int list = m_VScrollIndexs.indexIf([&](int page) { return page == mCurrentIndex; });
    if (list < 0) return;
    mNeedCaculate = true;
    mVScrollBar = m_VScrollBars[list];
}

void ScrollControl::OnDrag() {
    is_drag = true;
    const Vec2 step = takePointerStep();
    // Only the first step after the press decides, so a drag that bends later stays with its
    // scrollbar. A tie goes to the list.
    if (std::exchange(mNeedCaculate, false)) mIsScollV = std::abs(step.x) <= std::abs(step.y);
    DragScreen(step);
}

void ScrollControl::DragScreen(Vec2 pDragVector) {
    const Vec2 share = pDragVector / screen::size();
    Scrollbar& bar = mIsScollV ? *mVScrollBar : *m_HScrollBar;
    const float before = bar.value;
    bar.setValue(before - (mIsScollV ? share.y * bar.handleSize : share.x * mDragParam));
    mMoveSpeed = bar.value - before;
}

void ScrollControl::OnPointerUp() {
    is_drag = false;
    // This step also renews mMoveSpeed: if the pointer has not moved since the last drag event,
    // the speed is 0 and a list stops in its first coasting frame.
    DragScreen(takePointerStep());
    const float turned = (m_HScrollBar->value - mOldValue) / mPageWidth;
    // With four pages and a limit of 0.3 the bar must move by more than 0.1: from 0.345 to 0.465
    // is 0.36 of a page and turns it. After a shorter swipe the target stays, and snap() brings
    // the page back.
    if (std::abs(turned) > m_NextLimit) aimAt(mTargetIndex + (turned > 0 ? 1 : -1));
    mCanMove = true;
}

void ScrollControl::OnButtonClick(int value) {
    if (mCanMove) return;
    mCanMove = true;
    mIsScollV = false;
    if (value < 1 || value > pages.size()) return logs::error("!!!!!");
    sounds().Click();
    aimAt(value);
    if (value == storePage && CameraMovement::mcamera) home().store().GotoShop();
}

void ScrollControl::onUpdate() {
    if (mCanMove && mIsScollV)
        coast();
    else if (mCanMove)
        snap();
    else if (is_drag && !mIsScollV)
        m_Scrollbar_select->setValue(m_HScrollBar->value);
}

// The loss is taken from the magnitude and the sign put back, so both directions slow alike. A
// speed of 0.0035 moves the list by 0.0035, 0.0025, 0.0015 and 0.0005, then ends the coast.
void ScrollControl::coast() {
    mVScrollBar->setValue(mVScrollBar->value + mMoveSpeed);
    const float speed = std::abs(mMoveSpeed) - coastLossPerFrame;
    mCanMove = speed > 0;
    if (mCanMove) mMoveSpeed = std::copysign(speed, mMoveSpeed);
}

void ScrollControl::snap() {
    const int index = pages.indexIf([&](const Page& page) { return mTargetPosition <= page.upTo; });
    mTargetPosition = pages[index].rest;
    // Damped motion only creeps up to its target, so the last 0.01 is closed in one jump. Until
    // mCanMove is cleared here, OnButtonClick ignores clicks.
    if (std::abs(m_HScrollBar->value - mTargetPosition) < snapDistance) {
        m_HScrollBar->setValue(mTargetPosition);
        mCurrentIndex = mTargetIndex;
        mCanMove = false;
        return;
    }
    m_HScrollBar->setValue(
        smoothDamp(m_HScrollBar->value, mTargetPosition, mMoveSpeed, SMOOTH_TIME, frame::deltaTime()));
    arrangeButtons(index);
}

void ScrollControl::arrangeButtons(int index) {
    arrangePagerTabs(index, Button, target, *selector);
    m_Scrollbar_select->setValue(pages[index].indicator);
}

COMPONENT(ScrollControl) {
    FIELD(m_HScrollBar);
    FIELD(m_Scrollbar_select);
    FIELD(Button);
    FIELD(target);
    FIELD(selector);
    OPTIONAL_FIELD(m_VScrollBars);
    FIELD(m_VScrollIndexs);
    FIELD(m_Num);
    FIELD(m_NextLimit);
    FIELD(m_Sensitive);
    HANDLER(OnButtonClick);
    HANDLER(SetNextIndex);
}
