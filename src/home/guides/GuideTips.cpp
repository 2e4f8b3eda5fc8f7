#include "home/guides/GuideTips.h"

#include "core/tables/Table.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "story/dialogue/TaskDuihuaCtrl.h"

namespace {

SceneGuide tipIn(const TableRow& row) {
    return {static_cast<float>(row.integer(0)), static_cast<float>(row.integer(1)), row.text(2)};
}

}  // namespace

List<SceneGuide> GuideTips::GetTipsInfo(int level) {
    List<SceneGuide> tips;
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
