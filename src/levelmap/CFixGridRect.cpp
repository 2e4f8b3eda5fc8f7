/*
 * Eases the scrolled row to a page after a drag, reusing the same page objects throughout. The end
 * of a drag raises `enddrag`; updates then ask `pushFor` for steps until it gives 0, and `settle`
 * stops the motion and may turn the page. Turning puts the content back near zero, so the same
 * zones serve whichever page is in the middle.
 */
#include "levelmap/CFixGridRect.h"

#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "levelmap/LevelOverview.h"

COMPONENT(CFixGridRect) {
    FIELD(content);
    FIELD(scorllRect);
    FIELD(itemWidth);
}

namespace {

/// The zones of the content's offset, of which one page is `pageSpan`.
constexpr float pageSpan = 3.3f, sidePageInView = 3;
constexpr float restZoneLeft = -0.35f, restZoneRight = 0.3f, centred = 0.05f;

/// In the content's own units.
constexpr float restX = -7, turnThreshold = 15, centringStep = 14, turningStep = 10;

}  // namespace

void CFixGridRect::onStart() {
    if (itemWidth <= 0) logs::error("请设置Item的宽度");
}

void CFixGridRect::showPage(int page, int middle) {
    index = middle;
    enddrag = false;
    scorllRect->stopMovement();
    content->require<Layout>()->arrange();
    // With `middle` 6 and `page` 7 the content goes to -itemWidth, an offset of -3.3, by which
    // `pushFor` later recognises a drag that began on the last page.
    moveContentTo(page == middle ? restX : itemWidth * static_cast<float>(middle - page));
}

void CFixGridRect::onDragBegin(const PointerEvent&) {
    enddrag = false;
    x = offset();
}

void CFixGridRect::onDragEnd(const PointerEvent&) {
    enddrag = true;
    scorllRect->stopMovement();
}

void CFixGridRect::onUpdate() {
    for (int i = 0; enddrag && i < content->childCount(); ++i) {
        const float push = pushFor(*content->child(i));
        if (push == 0)
            settle();
        else
            moveContentTo(content->localPosition().x + push);
    }
}

float CFixGridRect::offset(float withinContent) const {
    // At an item width of 660, a content position of -330 gives -1.65, half a page.
    return (content->localPosition().x + withinContent) / itemWidth * pageSpan;
}

float CFixGridRect::pushFor(const Object& page) const {
    const float at = offset();
    if (at > restZoneLeft && at < restZoneRight) {
        // The pushes of the two outer pages cancel.
        const float pageAt = offset(page.localPosition().x);
        return std::abs(pageAt) <= centred ? 0 : pageAt < 0 ? centringStep : -centringStep;
    }
    if (std::abs(at) >= pageSpan) return 0;
    const bool leavesLastPage = index == LevelOverview::lastPage() - 1 && x < -sidePageInView;
    const bool leavesFirstPage = index <= 1 && x > sidePageInView;
    // A release at -0.5 from a drag begun near 0 runs on to -3.3; one at -2 from a drag begun on
    // the last page returns to the middle.
    if (at < 0) return leavesLastPage ? turningStep : -turningStep;
    return leavesFirstPage ? -turningStep : turningStep;
}

void CFixGridRect::settle() {
    enddrag = false;
    const float at = content->localPosition().x;
    if (at < -turnThreshold && index < LevelOverview::lastPage() - 1) turnPage(1);
    if (at > turnThreshold && index > 1) turnPage(-1);
}

void CFixGridRect::turnPage(int direction) {
    // Going forward from pages 3, 4, 5 makes `index` 5 and refills the object of page 3 with page
    // 6, giving 4, 5, 6.
    index += direction;
    const int last = content->childCount() - 1;
    const Ref<Object> farPage = content->child(direction > 0 ? 0 : last);
    inScene<LevelOverview>().fillPage(*farPage, index + direction);
    farPage->setSiblingIndex(direction > 0 ? last : 0);
    // The new order shifts the pages; moving the content back in the same call keeps the same page
    // in view.
    content->require<Layout>()->arrange();
    moveContentTo(restX);
}

void CFixGridRect::moveContentTo(float localX) {
    content->setLocalPosition(Vec2(localX, 0));
}

namespace {

const statics::Reset resetCFixGridRect(statics::Order::Features, statics::restore(CFixGridRect::index));

}  // namespace
