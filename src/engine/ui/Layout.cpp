/*
 * Sizes and places objects in the Layout phase. Running layouts are in a shared list, and
 * `arrangeAll` repeats `arrange` over them until a pass changes nothing or the passes run out. A
 * group has its subclass place the active children, may resize itself around them, and writes to
 * the children only when the result differs from the last one applied.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

namespace {

/// Each pass settles one more level of layouts that size one another.
constexpr int mostPasses = 6;

List<Layout*> runningLayouts;

void arrangeAll() {
    bool changed = true;
    for (int pass = 0; changed && pass < mostPasses; ++pass) {
        changed = false;
        // `|=` does not short-circuit, so a change in one layout does not keep the others from
        // their turn.
        for (int i = runningLayouts.size() - 1; i >= 0; --i) changed |= runningLayouts[i]->arrange();
    }
}

const bool hooked = frame::addHook(frame::Phase::Layout, arrangeAll);

bool setRectSize(Object& object, Vec2 wanted) {
    const Vec2 change = wanted - object.rect().size();
    // Without this tolerance, rounding errors would count as changes and use up the passes.
    if (glm::length(change) < 0.01f) return false;
    object.setSize(object.size() + change);
    return true;
}

}  // namespace

void Layout::onEnable() {
    runningLayouts.add(this);
}

void Layout::onDisable() {
    runningLayouts.remove(this);
}

bool Layout::resize(Vec2 wanted, bool width, bool height) {
    if (!width && !height) return false;
    const Vec2 now = object().rect().size();
    return setRectSize(object(), {width ? wanted.x : now.x, height ? wanted.y : now.y});
}

bool FitText::arrange() {
    if (!label_) label_ = get<Text>();
    if (!label_) return false;
    // Rounding up keeps the rectangle from being a fraction narrower than its text.
    const float natural = width ? std::ceil(label_->preferredWidth()) : 0;
    const bool widened = resize({maxWidth > 0 ? std::min(natural, maxWidth) : natural, 0}, width, false);
    // The width is set first, since a wrapped text's height depends on it. `widened` comes last so
    // that it cannot skip the height.
    return (height && resize({0, label_->preferredHeight()}, false, true)) || widened;
}

void GroupLayout::onEnable() {
    Layout::onEnable();
    // Forgetting the last result makes the next `arrange` put back children that were moved while
    // this was disabled.
    applied_.clear();
}

Vec2 GroupLayout::alignment() const {
    // Relies on both enums counting 0, 1, 2, which become shares of 0, 0.5 and 1 of the spare
    // room.
    return Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.f;
}

bool GroupLayout::arrange() {
    const Object& group = object();
    wanted_.clear();
    for (const Ref<Object>& child : group.children())
        if (child->active()) wanted_.push_back({&*child, {}, child->rect().size()});
    const Vec2 used = place(wanted_, group.rect().size() - 2.f * padding);
    const bool resized = resize(used + 2.f * padding, fitWidth, fitHeight);

    // Read again, because `resize` may just have changed it.
    const Rect rect = group.rect();
    const Vec2 start = Vec2(rect.min.x, -rect.max.y) + padding + (rect.size() - 2.f * padding - used) * alignment();
    for (Place& each : wanted_) each.corner += start;
    // The corners now include the start, so a change of the group's own rectangle also counts, as
    // does a child replaced or reordered.
    if (wanted_ == applied_ && !resized) return false;

    applied_ = wanted_;
    auto next = applied_.begin();
    for (const Ref<Object>& child : group.children()) {
        // Must skip the same children as the loop that filled `wanted_`, or `next` would belong to
        // another child.
        if (!child->active()) continue;
        setRectSize(*child, next->size);
        // Turns y up again: a corner at 30 with a height of 20 has its bottom at -50, and a middle
        // pivot then puts the child at -40.
        const Vec2 bottomLeft(next->corner.x, -next->corner.y - next->size.y);
        child->setLocalPosition(bottomLeft + next->size * child->pivot());
        ++next;
    }
    return true;
}

Vec2 GroupLayout::placeInLine(std::vector<Place>& places, int axis) const {
    const int across = 1 - axis;
    Vec2 used;
    for (Place& place : places) {
        // Widths of 50 and 30 with a spacing of 10 get corners 0 and 60, and 90 is used.
        place.corner[axis] = &place == &places.front() ? 0 : used[axis] + spacing[axis];
        used = glm::max(used, place.corner + place.size);
    }
    // Needs the finished `used`, whose cross side is the largest child's.
    for (Place& place : places) place.corner[across] = (used - place.size)[across] * alignment()[across];
    return used;
}

Vec2 GridLayout::place(std::vector<Place>& places, Vec2 room) const {
    const Vec2 pitch = cell + spacing;
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110, which is 3. The 0.01 absorbs rounding.
    const int fitting = static_cast<int>((room.x + spacing.x + 0.01f) / std::max(pitch.x, 1.f));
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    Vec2 used;
    int index = 0;
    for (Place& place : places) {
        place.corner = pitch * Vec2(index % perRow, index / perRow);
        place.size = cell;
        used = glm::max(used, place.corner + cell);
        ++index;
    }
    const int shortBy = index % perRow == 0 ? 0 : perRow - index % perRow;
    // Five cells in rows of three are short by one, so the last two move right by half a pitch. A
    // single row is left alone.
    if (centerLastRow && index > perRow && shortBy > 0)
        for (auto place = places.end() - (perRow - shortBy); place != places.end(); ++place)
            place->corner.x += pitch.x * shortBy / 2.f;
    return used;
}

COMPONENT(FitText) {
    FIELD(width);
    FIELD(height);
    FIELD(maxWidth);
}

static void describeGroup(ComponentType& type, GroupLayout& self) {
    FIELD(spacing);
    FIELD(padding);
    FIELD(align);
    FIELD(verticalAlign);
    FIELD(fitWidth);
    FIELD(fitHeight);
}

COMPONENT(RowLayout) {
    describeGroup(type, self);
}

COMPONENT(ColumnLayout) {
    describeGroup(type, self);
}

COMPONENT(GridLayout) {
    describeGroup(type, self);
    FIELD(cell);
    FIELD(columns);
    FIELD(centerLastRow);
}
