#pragma once

#include <optional>
#include <string>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

/// ChouJiang: the lottery wheel. One prize won, as the history lists it.
struct ChouJiangData {
    /// A reward string.
    std::string reward;
    /// The code that comes with a gift card; empty for other prizes.
    std::string key;
    DateTime dateTime;
};

/// The running lottery as the server tells it. The server keeps the spins and draws the prizes; this only mirrors
/// its last answers.
struct ChouJiangActivity {
    /// The id of its entry in the activity list, which every lottery request sends.
    int activityid = 0;
    /// Spins left.
    int count = 0;
    /// The prize of the last spin.
    std::string reward;
    /// Jiangli: the prizes, one reward string for each slot of the wheel, in slot order.
    List<std::string> jiangliList;
    /// The prizes won, newest first.
    List<ChouJiangData> dataList;
};

namespace Lottery {

/// Absent until the server has answered for a lottery in this run; each state reply makes a new one.
inline std::optional<ChouJiangActivity> _chouJiangActivity;

}  // namespace Lottery
