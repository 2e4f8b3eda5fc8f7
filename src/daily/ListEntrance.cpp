#include "daily/ListEntrance.h"

#include "core/timers/Func.h"
#include "engine/ui/Layout.h"

namespace {

constexpr float secondsBetweenRows = 0.2f;
/// How far left of its place a row waits, beyond its own width.
constexpr float waitingOffset = 200;

/// The row waits left of `place`, and at its turn comes in to it; `unlessMoved`, not if it has been moved meanwhile.
void comeIn(const Ref<Object>& row, int turn, Vec3 place, float width, bool unlessMoved) {
    const Vec3 waiting(-waitingOffset - width, place.y, place.z);
    row->setLocalPosition(waiting);
    TimeMgr::Wait(static_cast<float>(turn) * secondsBetweenRows, [row, place, waiting, unlessMoved] {
        if (!row || (unlessMoved && row->localPosition() != waiting)) return;
        row->setLocalPosition(place);
        Func::PlayAnim(row, "ContentChildAnim");
    });
}

}  // namespace

void enterInPlace(const List<Ref<Object>>& rows, float width) {
    for (int i = 0; i < rows.size(); ++i) comeIn(rows[i], i, rows[i]->localPosition(), width, true);
}

void ContentChildAnim(const Ref<Object>& content, float height, float width, int is_monthcard) {
    float inset = 0, spacing = 0;
    if (const Ref<ColumnLayout> layout = content->get<ColumnLayout>()) {
        layout->setEnabled(false);
        inset = layout->padding.y;
        spacing = layout->spacing.y;
    }
    const int rows = content->childCount() + is_monthcard - 1;
    for (int i = 0; i < rows; ++i) {
        const Ref<Object> row = content->child(i);
        const float y = -(inset + static_cast<float>(i) * (height + spacing));
        row->setActive(true);
        comeIn(row, i, {0, y, row->localPosition().z}, width, false);
    }
}
