#pragma once

#include "engine/scene/Component.h"

class WhiteFlash;

/// A task's effect stage: unlocking, cleaning, buying or repairing. `home().taskEffects()`.
/// Each effect suspends the home controller, and ends by setting `TaskFlow::TaskTeXiaoEnd`.
class TaskEffects : public Component {
public:
    Ref<WhiteFlash> SceneWhile;
    /// Where the van stops.
    Ref<Object> PointPos;

    /// A quarter of a second for each piece that a cleaning has put away during this visit.
    float Mtime = 0;

    /// Whether a task's `effect` column may hold this.
    static bool isEffect(std::string_view name);
    /// The points that the broom visits in a room. Throws if they are missing or malformed.
    static List<Vec2> cleaningPath(int room);

    /// Fankui: what the house makes of task `level`. Zooms to its room and plays its effect.
    void AfterMapFankui(int level);
    /// Tasks play in a room's base skin: puts that back, under the flash, if another is shown.
    Routine RenwuChangeRoomSkin(int RoomID);
    /// The delivery van calls at the house; 2.8 s later the view moves on to `room`.
    void FastMail(int room);
    /// Shows again, one by one, the pieces that a cleaning (dasao) has put away.
    void FinishDasaoEffect(int roomid);

private:
    struct Effect;
    static const Effect* findEffect(std::string_view name);

    Routine StartMissionEffect(std::string fankui, int room, float delay);
    Routine ShowUnlockEffect(int room);
    Routine ShowRoomEffect(int room);
    Routine ShowGouwuEffect(int room);
    Routine ShowXiuzhengEffect(int room);
    Routine driveVan(int room);
    void SetFurnitureZero(int roomid);
};
