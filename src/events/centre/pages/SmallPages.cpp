/*
 * Builds the centre's small pages from their templates and wires the buttons that lead out of it.
 * showPage empties the shared area and puts one page in it; leavingPage then makes that page's
 * button close the centre before the next panel opens. codePage_ and codePageId_ remember which
 * giveaway page stands in the area.
 */
#include "events/centre/pages/SmallPages.h"

#include "core/timers/TimeMgr.h"
#include "daily/achievements/AchievementsPanel.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "events/centre/ActivityCentre.h"
#include "home/CameraMovement.h"
#include "social/cash/CashStore.h"

COMPONENT(SmallPages) {
    FIELD(huodonguiprefab05);
    FIELD(huodonguiprefab06);
    FIELD(huodonguiprefab12);
    FIELD(huodonguiprefab13);
}

Ref<Object> SmallPages::showPage(const Ref<Object>& page) {
    const Ref<Object> area = home().centre().huodongui;
    destroyChildren(area);
    // Forgets the giveaway page just destroyed, so that a code arriving late does not redraw it
    // over the new page.
    codePage_ = {};
    codePageId_ = -1;
    const Ref<Object> shown = instantiate(page, area);
    shown->setLocalScale(1);
    shown->setLocalPosition(Vec2(0, 0));
    shown->setActive(true);
    return shown;
}

void SmallPages::leavingPage(const Ref<Object>& page, void (*then)()) {
    Event<>& onClick = page->at<Button>("Button")->onClick;
    onClick.removeAllListeners();
    onClick.addListener([then] {
        CameraMovement& scene = home();
        // Drops a press while the lock is at zero or above, so a quick second one cannot queue
        // `then` twice.
        if (scene.UIClickTime >= 0) return;
        scene.UIClickTime = CameraMovement::clickLockSeconds;
        scene.ClickSound();
        scene.centre().HuoDongClose();
        TimeMgr::Wait(ActivityCentre::closeSeconds, then);
    });
}

void SmallPages::FocusWeiXin() {
    showPage(huodonguiprefab06);
}

void SmallPages::JiFenShop() {
    const Ref<Object> page = showPage(huodonguiprefab12);
    page->at<Animator>("Button")->setBool("lingqu", true);
    leavingPage(page, [] { home().cash().OpenXianJinStore(); });
}

void SmallPages::ChengJiuRuKou() {
    leavingPage(showPage(huodonguiprefab13), [] { home().achievements().ShowChengJiuOpen(); });
}

int SmallPages::shownCodeGift() const {
    // The page can still exist after the centre has closed, so both are asked.
    return codePage_ && home().centre().showsPage() ? codePageId_ : -1;
}
