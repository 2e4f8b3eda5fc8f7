/*
 * Reads guide tips from the tables, wraps their text for the tip box, and keeps that box off a
 * panel that it would cover. A failed read ends here as an empty list, so a guide goes on without
 * its tip.
 */
#include "home/guides/GuideTips.h"

#include "core/tables/Table.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Object.h"
#include "story/dialogue/TaskDuihuaCtrl.h"

namespace {

SceneGuide tipIn(const TableRow& row) {
    return {static_cast<float>(row.integer(0)), static_cast<float>(row.integer(1)), row.text(2)};
}

/// An object's rectangle in its parent's space, as it is when no motion scales it.
Rect restingRect(const Ref<Object>& object) {
    const Vec2 at(object->localPosition());
    return {at + object->rect().min, at + object->rect().max};
}

/// A rectangle in the space of `from`, in that of `to`.
Rect moved(const Rect& rect, const Ref<Object>& from, const Ref<Object>& to) {
    // The corners are sorted again, as a turned or mirrored space can swap them.
    const Vec2 a(to->toLocal(from->toWorld(Vec3(rect.min, 0)))), b(to->toLocal(from->toWorld(Vec3(rect.max, 0))));
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

List<SceneGuide> GuideTips::GetTipsInfo(int level) {
    List<SceneGuide> tips;
    // `tips` is assigned only once the whole table has been read, so a bad row leaves the list
    // empty, not half filled.
    logs::guarded("a guide's tips", [&] { tips = tables::records("Scene_" + toText(level), tipIn); });
    return tips;
}

List<SceneGuide> GuideTips::GetPropTipsInfo(int index) {
    try {
        return tables::records("Prop_" + toText(index), tipIn);
    } catch (const Error& error) {
        logs::warn("A booster's tips cannot be read: {}", error.what());
        return {};
    }
}

std::string GuideTips::SplitDuibaiAs11Char(std::string_view text) {
    return TaskDuihuaCtrl::SplitDuibaiAsChar(text, 11);
}

std::string GuideTips::SplitDuibaiAs14Char(std::string_view text) {
    return TaskDuihuaCtrl::SplitDuibaiAsChar(text, 18);
}

// Works in the space of the tip's parent, and leaves a tip alone that covers nothing of the panel.
// With the panel's lower edge at 100 and a reach of 300, the tip goes to 100 - 10 - 300 = -210,
// which puts its top at 90.
void GuideTips::moveTipUnder(const Ref<Object>& tip, const Ref<Object>& panel) {
    constexpr float gap = 10;
    const Rect covered = moved(restingRect(panel), panel->parent(), tip->parent());
    // The heroine stands above the bubble.
    const Ref<Object> portrait = tip->at("Portrait");
    const float reach = std::max(tip->rect().max.y, portrait->localPosition().y + portrait->rect().max.y);
    Rect shown = restingRect(tip);
    shown.max.y = shown.center().y + reach;
    if (shown.overlaps(covered)) tip->setLocalPosition(Vec2(shown.center().x, covered.min.y - gap - reach));
}
