#pragma once

#include <string>

#include "engine/base/List.h"

// The tables by which a distribution channel adapts the game.

/// A list of channel codes, compared exactly.
struct ChannelList {
    List<std::string> Channel;
};
/// The channels that sell and advertise through the publisher.
using VelloqPayChannelInfo = ChannelList;
/// Qudao: the other channels whose lost orders the game server keeps.
using VelloqQudaoChannelInfo = ChannelList;

/// Yijian jiaqun: a chat group that one tap joins.
struct YiJianJiaQunInfo {
    std::string Name;
    std::string Key;
    std::string Num;
};

struct WebGameUrlInfo {
    std::string Url;
};

/// Tuji: one entry of the album, which swaps the sprite of an object in a scene.
struct TujiInfo {
    /// Values of `type`.
    static constexpr int image = 1, spriteRenderer = 2;

    std::string ImageName;
    /// The atlas.
    std::string PreName;
    /// From `Parent`; "Null" skips the entry.
    std::string ObjectPath;
    std::string Parent;
    int type = 0;
    /// "Map" or "Play".
    std::string sence;
};

// Each loader but `WebGameUrlInfoLoad` throws `TableError` when its table is missing or malformed.

namespace VelloqPayChannelInfoUtils {
VelloqPayChannelInfo VelloqPayChannelInfoLoad();
}
namespace VelloqQudaoChannelInfoUtils {
VelloqQudaoChannelInfo VelloqQudaoChannelInfoLoad();
}
namespace YiJianJiaQunInfoUtils {
List<YiJianJiaQunInfo> YiJianJiaQunInfoLoad();
}
namespace WebGameUrlInfoUtils {
/// A missing asset gives an empty address.
WebGameUrlInfo WebGameUrlInfoLoad();
}  // namespace WebGameUrlInfoUtils
namespace TujiInfoUtils {
List<TujiInfo> TujiLoad();
}
