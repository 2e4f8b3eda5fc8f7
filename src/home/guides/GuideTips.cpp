#include "home/guides/GuideTips.h"

#include "core/tables/Table.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "story/dialogue/TaskDuihuaCtrl.h"

namespace {

SceneGuide tipIn(const TableRow& row) {
    return {static_cast<float>(row.integer(0)), static_cast<float>(row.integer(1)), row.text(2)};
}

List<SceneGuide> readTips(const std::string& table) {
    List<SceneGuide> tips;
    logs::guarded("the tips " + table, [&] { tips = tables::records(table, tipIn); });
    return tips;
}

}  // namespace

List<SceneGuide> GuideTips::GetTipsInfo(int level) {
    return readTips("Scene_" + toText(level));
}

List<SceneGuide> GuideTips::GetPropTipsInfo(int index) {
    return readTips("Prop_" + toText(index));
}

std::string GuideTips::SplitDuibaiAs11Char(std::string_view text) {
    return TaskDuihuaCtrl::SplitDuibaiAsChar(text, 11);
}

std::string GuideTips::SplitDuibaiAs14Char(std::string_view text) {
    return TaskDuihuaCtrl::SplitDuibaiAsChar(text, 18);
}
