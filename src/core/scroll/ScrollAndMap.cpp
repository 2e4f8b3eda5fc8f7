/*
 * Shows a long grid with a fixed set of child items. `InitList` lays the children out from the top
 * left and hooks `WrapContent` to the scroll view; from then on each scroll moves items that are
 * too far from the window's centre to the other end, and reports their new index through
 * `onInitializeItem`.
 */
#include "core/scroll/ScrollAndMap.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"

void ScrollAndMap::onUpdate() {
    // Disabling itself makes this a single extra layout after the one in `onStart`; scrolling
    // works through the listener instead.
    setEnabled(false);
    RePosition();
}

void ScrollAndMap::InitList() {
    InitValue();
    mChild = object().children();
    ResetChildPosition();
}

void ScrollAndMap::InitValue() {
    ConstraintCount = std::max(ConstraintCount, 1);
    minIndex = std::min(minIndex, maxIndex);
    object().setPivot({0, 1});
    startPos = object().localPosition();
    // `InitList` can run many times, and a second listener would wrap the items twice per scroll.
    if (mScroll) return;
    mScroll = object().getInParents<ScrollView>();
    mScroll->onScroll.addListener([self = Ref(this)](Vec2) {
        if (self) self->WrapContent();
    });
}

void ScrollAndMap::ResetChildPosition() {
    // Rounds up: 10 items at 3 to a row make 4 lines, so with cells of 100 `extents` is 200.
    const int lines = (mChild.size() + ConstraintCount - 1) / ConstraintCount;
    extents = static_cast<float>(lines * (fillsRows() ? cell_y : cell_x)) / 2;
    for (int i = 0; i < mChild.size(); ++i) {
        const int line = i / ConstraintCount, place = i % ConstraintCount;
        const Vec2 square = fillsRows() ? Vec2(place, line) : Vec2(line, place);
        // The cell's centre, with y pointing down the list: item 4 at 3 to a row is at (150,
        // -150).
        const Vec2 position = (square + 0.5f) * cell() * Vec2(1, -1);
        cullContent = minIndex == maxIndex || (minIndex <= i && i <= maxIndex);
        if (cullContent) UpdateRectsize(position);
        mChild[i]->setAnchors({0, 1}, {0, 1});  // So that it stays put when the content grows.
        mChild[i]->setLocalPosition(Vec3(position, 0));
        mChild[i]->setActive(cullContent);
        if (cullContent) UpdateItem(mChild[i], i, i);
    }
}

void ScrollAndMap::UpdateRectsize(Vec2 pos) {
    const Vec2 across = cell() * static_cast<float>(ConstraintCount);
    object().setSize(fillsRows() ? Vec2(across.x, cell().y - pos.y) : Vec2(pos.x + cell().x, across.y));
}

int ScrollAndMap::getRealIndex(Vec2 pos) const {
    // Inverse of the layout: (150, -150) gives 1.5 on both axes, rounded up and less one is square
    // (1, 1), so index 4.
    const glm::ivec2 square = glm::ceil(Vec2(pos.x, -pos.y) / cell()) - 1.f;
    return fillsRows() ? ConstraintCount * square.y + square.x : ConstraintCount * square.x + square.y;
}

void ScrollAndMap::UpdateItem(const Ref<Object>& item, int index, int realIndex) const {
    if (onInitializeItem) onInitializeItem(item, index, realIndex);
}

void ScrollAndMap::WrapContent() {
    const Ref<Object> window = object().parent();
    // The window's rectangle in the content's own space, where the items' positions are.
    const Rect view = transformed(glm::inverse(object().worldMatrix()) * window->worldMatrix(), window->rect());
    const int axis = mScroll->horizontal ? 0 : 1;
    for (int i = 0; i < mChild.size(); ++i) {
        const float distance = mChild[i]->localPosition()[axis] - view.center()[axis];
        // The jump is the whole grid's length, towards the window: with `extents` 200, an item 250
        // to one side lands 150 to the other.
        if (std::abs(distance) > extents) wrap(i, axis, std::copysign(2 * extents, -distance));
        if (!cullContent) continue;
        const float place = mChild[i]->localPosition()[axis];
        // A margin of one cell at both ends keeps items active while they are partly in view.
        mChild[i]->setActive(view.min[axis] - cell()[axis] < place && place < view.max[axis] + cell()[axis]);
    }
}

void ScrollAndMap::wrap(int index, int axis, float shift) {
    Vec2 position = mChild[index]->localPosition();
    position[axis] += shift;
    const int realIndex = getRealIndex(position);
    // Refused before anything changes, so at the ends of the range the item stays where it is.
    if (minIndex != maxIndex && (realIndex < minIndex || realIndex >= maxIndex)) return;
    // The end lies right for a horizontal scroll and down, at negative y, otherwise. Jumping back
    // leaves the content's size alone.
    const bool towardsTheEnd = axis == 0 ? shift > 0 : shift < 0;
    if (towardsTheEnd) UpdateRectsize(position);
    mChild[index]->setLocalPosition(Vec3(position, 0));
    UpdateItem(mChild[index], index, realIndex);
}

COMPONENT(ScrollAndMap) {
    FIELD(cell_x);
    FIELD(cell_y);
    FIELD(cullContent);
    FIELD(minIndex);
    FIELD(maxIndex);
    FIELD(arrangeType);
    FIELD(ConstraintCount);
    HANDLER(RePosition);
    HANDLER(ResetPosition);
}
