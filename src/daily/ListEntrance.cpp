#include "daily/ListEntrance.h"

#include "core/timers/Func.h"
#include "engine/ui/Layout.h"

namespace {

constexpr float secondsBetweenRows = 0.2f;
/// How far left of its place a row waits, beyond its own width.
constexpr float waitingOffset = 200;

}  // namespace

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
        row->setLocalPosition({-waitingOffset - width, y, row->localPosition().z});
        row->setActive(true);
        TimeMgr::Wait(static_cast<float>(i) * secondsBetweenRows, [row, y] {
            if (!row) return;
            row->setLocalPosition({0, y, row->localPosition().z});
            Func::PlayAnim(row, "ContentChildAnim");
        });
    }
}
