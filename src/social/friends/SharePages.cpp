/*
 * Gathers what a web share needs into one page record: a line drawn from the named share texts,
 * the caller's url and flag, and the player's fields as they stand at the call. When no line can
 * be drawn the result is empty, so callers must test it before sharing.
 */
#include "social/friends/SharePages.h"

#include "core/DataLoader.h"
#include "events/shared/ShareLines.h"
#include "platform/DataBaseLoad.h"

std::optional<VelloqSDkCtrl::SharedPage> playerSharePage(const char* asset, const std::string& url, int flag) {
    const auto line = ShareLines::pickFrom(asset);
    if (!line) return std::nullopt;
    const Player& player = DataLoader::player;
    return VelloqSDkCtrl::SharedPage{.url = url,
                                     .msg = "icon",
                                     .title = line->title,
                                     .description = line->description,
                                     .flag = flag,
                                     .pass_num = player.Unlocklevel,
                                     .head_id = player.Head,
                                     .u_name = player.PlayerName,
                                     .u_id = DataBaseLoad::iClientId};
}
