/*
 * Places the tabs and selector of a four-page pager from a fixed table, and remembers the page for
 * `Which_UI`.
 */
#include "core/scroll/PagerTabs.h"
#include "engine/base/Statics.h"

namespace {

struct TabMove {
    int tab, anchor;
    float offset = 0;
};

struct Layout {
    float selectorX;
    List<TabMove> moves;
};

// One row per page. Tabs 0 and 3 never move, and each row places tabs 1 and 2 wherever they are
// visible, so the result does not depend on the page shown before. `index` must be 0 to 3.
const List<Layout> layouts = {
    {-342, {{1, 2, -30}, {2, 3}}}, {-114, {{2, 3}}}, {114, {{1, 1}}}, {342, {{1, 1}, {2, 2, 30}}}};

/// The mark of the pager that was laid out last, and its page.
Ref<Object> liveSelector;
int shownPage = housePage;

void setX(Object& object, float x) {
    object.setLocalPosition(Vec2(x, object.localPosition().y));
}

}  // namespace

void arrangePagerTabs(int index, const List<Ref<Object>>& tabs, const List<Ref<Object>>& anchors, Object& selector) {
    for (int i = 0; i < layouts.size(); ++i) {
        tabs[i]->setActive(i != index);
        selector.child(i)->setActive(i == index);
    }
    for (const TabMove& move : layouts[index].moves)
        setX(*tabs[move.tab], anchors[move.anchor]->localPosition().x + move.offset);
    setX(selector, layouts[index].selectorX);
    liveSelector = &selector;
    shownPage = index + 1;
}

int Which_UI() {
    // Once the selector is destroyed its handle is empty, so a stale `shownPage` is not reported.
    return liveSelector ? shownPage : housePage;
}

namespace {

const statics::Reset resetPagerTabsState(statics::Order::Features, statics::restore(liveSelector, shownPage));

}  // namespace
