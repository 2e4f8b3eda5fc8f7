/*
 * Opens the milestone track over the home or level screen, keeps it in step with the page beneath,
 * and brings back what it hid on closing. Opening rebuilds the track from its template, then scans
 * the table for the coin tip before drawing it. `open_` tells the per-frame check whether the
 * panel is wanted, and `hidden_` carries the covered parts from opening to closing.
 */
#include "events/milestones/MilestonePanel.h"

#include "boosters/ReplayPage.h"
#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/milestones/AfterWinTrack.h"
#include "play/GameController.h"
#include "play/Timer.h"

COMPONENT(MilestonePanel) {
    FIELD(MapInformation);
    FIELD(Girl);
    FIELD(LiChengBeiPre);
    FIELD(LiChengBeiPreContent);
    FIELD(LCBjiangliPre);
    FIELD(LCBTiShi);
    OPTIONAL_FIELD(covered);
    OPTIONAL_FIELD(page);
    HANDLER(LiChengBeiOpen);
    HANDLER(LiChengBeiClose);
}

void MilestonePanel::LiChengBeiOpen() {
    // The girl leaves the old track before it goes.
    Girl->setParent(MapInformation->at("Mask"), Keep::World);
    destroyChildren(LiChengBeiPreContent);
    panels::open(MapInformation, {.plays = false});
    open_ = true;
    LiChengBeiObj = instantiate(LiChengBeiPre, LiChengBeiPreContent);
    LiChengBeiObj->setActive(true);
    CheckLCB();
    OutMapLCBTiShi();
    if (!Timer::timer) return;
    // In a level the panel takes the place of the coin counters, and of the win screen's tip.
    Timer::timer->replay().HideSoapAndStar();
    Timer::timer->afterWinTrack().LCBTiShi->setActive(false);
    coverHeadUp();
}

void MilestonePanel::LiChengBeiClose() {
    panels::hide(MapInformation);
    open_ = false;
    uncoverHeadUp();
}

void MilestonePanel::onUpdate() {
    // `open_` stays true while the panel merely gives way to another page, so a panel that was
    // closed is not brought back when `page` shows again.
    if (!page || !open_ || MapInformation->active() == page->active()) return;
    page->active() ? panels::showAgain(MapInformation) : panels::hide(MapInformation);
}

void MilestonePanel::coverHeadUp() {
    // A copy, so that the NPC joins this pass only and `covered` does not grow with each opening.
    List<Ref<Object>> row = covered;
    if (Timer::timer && controller().NPC) row.add(controller().NPC);
    for (const Ref<Object>& part : row) {
        // Parts already off are not noted: closing must not switch on what something else had
        // hidden, and opening twice adds no duplicates.
        if (!part || !part->active()) continue;
        part->setActive(false);
        hidden_.add(part);
    }
}

void MilestonePanel::uncoverHeadUp() {
    for (const Ref<Object>& part : hidden_)
        if (part) part->setActive(true);
    hidden_.clear();
}

void MilestonePanel::CheckLCB() {
    // With level 12 unlocked and the next coin milestone at 15, the tip says 15 - 12 + 1 = 4
    // levels.
    const int unlocked = DataLoader::player.Unlocklevel;
    tip.scan(unlocked, unlocked);
}

void MilestonePanel::OutMapLCBTiShi() {
    if (tip.NoLCBGold) return LCBTiShi->setActive(false);
    LCBTiShi->setActive(true);
    LCBTiShi->at<Image>("Image")->sprite = Sprite::load("MainSceneTop/shopLayer 1777-1");
    if (tip.canGetLCBGold) return;
    LCBTiShi->at<Text>("level")->text = toText(tip.LCBlevel);
    LCBTiShi->at<Text>("jinbi")->text = tip.LCBGlodNum;
}
