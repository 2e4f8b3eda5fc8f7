#pragma once

#include "engine/scene/Component.h"
#include "events/milestones/Milestones.h"

/// The track that shows after a won main-line level: a page of eight levels, along which the arrow steps and the
/// girl walks to the level just won. A milestone on that level is paid as it is reached, and its reward shown in the
/// reward pop-up a little later. `Timer::timer->afterWinTrack()`.
class AfterWinTrack : public Component {
public:
    /// From the track being shown to the pop-up with the milestone's reward.
    static constexpr float rewardDelay = 3.3f;

    /// The track's template, which is the map track's.
    Ref<Object> LiChengBei;
    Ref<Object> LCBjiangliPre;
    /// The strip behind the track and the dimming behind it and the reward pop-up.
    Ref<Object> LiChengBeiBack, LiChengBeiPauseUI;
    /// Where the track is made, and where the girl rests when it is gone.
    Ref<Object> LandMarkContent;
    Ref<Object> girl;
    /// Plays where the girl arrives.
    Ref<Object> GetEffect;
    /// The win screen's tip, with the children "1" (levels to go) and "2" (coins paid now).
    Ref<Object> LCBTiShi;
    /// The tip goes with it.
    Ref<Object> winScreen;

    Ref<Object> LiChengBeiObj;
    /// The reward row (from 1) of the milestone paid in this scene; 0 for none.
    int LCBJiangLiId = 0;
    Milestones::CoinTip tip;

    /// The win screen's steps, 2 s after it opens: the coin tip, the track and, later, the reward.
    void ShowAfterWin();
    void CheckLCB();
    void InsLiChengBei();
    /// Shows the reward of the milestone paid; it was granted and saved as it was reached.
    void GetPropShowLCB();
    /// The reward pop-up of the play scene has closed.
    void CloseGetPropShowLCB();
    void OutMapLCBTiShi();

    void onUpdate() override;
};
