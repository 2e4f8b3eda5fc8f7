#pragma once

#include "engine/scene/Component.h"
#include "events/milestones/Milestones.h"

/// The milestone track's panel beside the level pop-up at home and beside the level pages in play, with the tip of
/// the next milestone that pays coins: `home().milestones()`, `Timer::timer->milestones()`.
class MilestonePanel : public Component {
public:
    /// The panel; its child "Mask" is what the player drags the track in.
    Ref<Object> MapInformation;
    /// The girl who stands on the level last won.
    Ref<Object> Girl;
    /// The track's template, the content it is made in, and the template of a marker's icon.
    Ref<Object> LiChengBeiPre, LiChengBeiPreContent, LCBjiangliPre;
    /// The tip, with the children "Image", "level" and "jinbi".
    Ref<Object> LCBTiShi;
    /// The track made last.
    Ref<Object> LiChengBeiObj;
    /// In a level: the head-up row that the panel stands over. It hides while the panel shows, so that no counter
    /// peeps out half covered, whatever the screen's height.
    List<Ref<Object>> covered;
    /// In a level: the page that the panel stands over. The panel gives way while another page, such as the booster
    /// shop, takes its place, and comes back with it.
    Ref<Object> page;
    Milestones::CoinTip tip;

    /// Opens the panel with a new track, and its tip.
    void LiChengBeiOpen();
    void LiChengBeiClose();
    /// Finds the next coin milestone, beyond the level last won.
    void CheckLCB();
    void OutMapLCBTiShi();

    void onUpdate() override;

private:
    /// Opened, and not closed since.
    bool open_ = false;
    /// What the panel hid, to be shown again when it closes.
    List<Ref<Object>> hidden_;

    void coverHeadUp();
    void uncoverHeadUp();
};
