#pragma once

#include <array>

/// XianJina: the cash-points activity. All of it is the server's; the client only shows it.

/// One of the five missions.
struct XianJinaMission {
    /// Points of the mission, replaced by the amount of each claim reply.
    int zuanNum = 0;
    /// 0 while it is not done today.
    int missionState = 0;
    /// Not 0 once the single reward, or the doubled one, has been claimed.
    int isGet = 0, isGGGet = 0;
};

/// The seven-day sign-in.
struct XianJinaSign {
    /// Days signed so far.
    int days = 0;
    /// Points of the last sign-in grant.
    int zuanNum = 0;
    /// 1 when the reply's request signed today in for the first time.
    int state = 0;
    /// GG: not 0 once today's reward has been doubled.
    int GGstate = 0;
    /// Points of day 1 to day 7.
    std::array<int, 7> SignJiangLi{};
};

struct XianJinaActivity {
    static constexpr int missionCount = 5;

    /// 1 when the server counts the player as new to the activity; arms the red packet.
    int isNew = 0;
    /// HongBao: points of the red packet.
    int hongBao = 0;
    /// The balance in points.
    int allZuanNum = 0;
    XianJinaSign signInfo;
    /// Missions 1 to 5.
    std::array<XianJinaMission, missionCount> missionList{};

    /// Mission k, counted from 1.
    XianJinaMission& mission(int k) { return missionList.at(k - 1); }
};
