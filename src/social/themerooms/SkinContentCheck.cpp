// Every skin beyond a room's own look needs its pictures and effects, or the theme rooms would show it bare.
#include "core/tables/StoryTables.h"
#include "core/tables/TableCheck.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Text.h"
#include "engine/scene/Object.h"

namespace {

const ContentCheck skinCheck("room skins", [](ContentReport& report) {
    // Malformed rows are the table check's to report.
    ContentReport tableFaults;
    checkTables(content::sourceDir(), tableFaults);
    if (!tableFaults.faults().empty()) return;
    const TableFiles files(content::sourceDir());
    const std::filesystem::path table = files.pathOf("RoomSkin");
    const List<RoomSkin> skins = RoomSkinUtils::RoomSkinLoad();
    for (int row = 0; row < skins.size(); ++row) {
        const RoomSkin& skin = skins[row];
        if (skin.skinsort <= RoomSkin::baseSort) continue;
        const std::string id = toText(skin.id);
        for (const char* effect : {"effect_roomshow_", "FurnituresBuff_"})
            if (!findTemplate(std::string("EffectPref/ZhuTiWuEffect/") + effect + id))
                report.fault(table, row + 1,
                             fmt::format("skin {} has no template EffectPref/ZhuTiWuEffect/{}{}", id, effect, id));
        for (const std::string& picture : {"ZhuTiWu/" + id, "MainSceneTop/chengjiu" + id})
            if (!Sprite::find(picture))
                report.fault(table, row + 1, fmt::format("skin {} has no sprite {}", id, picture));
    }
});

}  // namespace
