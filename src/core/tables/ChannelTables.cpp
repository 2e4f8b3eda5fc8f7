/*
 * Turns the channel tables into records: the two channel lists are one comma-separated text each,
 * the chat groups and album entries are read row by row, and the web address is the whole text of
 * its asset.
 */
#include "core/tables/ChannelTables.h"

#include "core/tables/Table.h"
#include "engine/base/Text.h"

VelloqPayChannelInfo VelloqPayChannelInfoUtils::VelloqPayChannelInfoLoad() {
    return {split(tables::text("VelloqPayChannel"), ',')};
}

VelloqQudaoChannelInfo VelloqQudaoChannelInfoUtils::VelloqQudaoChannelInfoLoad() {
    return {split(tables::text("VelloqQudaoChannel"), ',')};
}

List<YiJianJiaQunInfo> YiJianJiaQunInfoUtils::YiJianJiaQunInfoLoad() {
    return tables::records("qqkey", [](const TableRow& row) {
        return YiJianJiaQunInfo{.Name = row.text(0), .Key = row.text(1), .Num = row.text(2)};
    });
}

WebGameUrlInfo WebGameUrlInfoUtils::WebGameUrlInfoLoad() {
    return {tables::tryText("H5GameUrl").value_or("")};
}

// Column 4 is matched exactly: "Null" gives image (1), and other text, an empty cell included,
// gives spriteRenderer (2).
List<TujiInfo> TujiInfoUtils::TujiLoad() {
    return tables::records("TuJi", [](const TableRow& row) {
        return TujiInfo{.ImageName = row.text(0),
                        .PreName = row.text(1),
                        .ObjectPath = row.text(2),
                        .Parent = row.text(3),
                        .type = row.text(4) == "Null" ? TujiInfo::image : TujiInfo::spriteRenderer,
                        .sence = row.text(5)};
    });
}
