/*
 * Runs the bottom bar: the badge of open tasks, the folding group of buttons, and the look of the
 * level button. Folding is held in a static flag, so it outlives the component, while the list of
 * hidden buttons belongs to each instance and is filled when `ShowBottomIconState` runs folded.
 */
#include "home/hud/BottomBar.h"

#include "core/DataLoader.h"
#include "engine/anim/Animator.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"

COMPONENT(BottomBar) {
    FIELD(MapPic);
    FIELD(openTasks);
    HANDLER(toggleFold);
}

namespace {

constexpr const char* foldToggle = "jiantou/jiantou";
constexpr int hardLevel = 2;

}  // namespace

void BottomBar::onUpdate() {
    // `contains` counts as 0 or 1: four missions that include the completed one give 3.
    const int tasks =
        DataLoader::player.Mission.size() - DataLoader::player.Mission.contains(DataLoader::player.CompleteTaskId);
    // The count starts at -1, so the first frame writes the badge even when there are no tasks.
    if (tasks == shownTasks_) return;
    shownTasks_ = tasks;
    openTasks->text = toText(tasks);
    openTasks->object().parent()->setActive(tasks > 0);
}

void BottomBar::LockBtn() {
    if (!UnlockLevels::hasPassed(UnlockLevels::sociallevel)) at("Social")->setActive(false);
    if (!UnlockLevels::hasPassed(UnlockLevels::activitylevel)) at("Activity")->setActive(false);
}

void BottomBar::ShowBottomIconState() {
    at<Image>(foldToggle)->sprite = Sprite::load(isFolded ? "Icons/+" : "Icons/_");
    at(foldToggle)->at<Text>("Text")->text = isFolded ? "更多" : "收起";
    for (const char* name : {"Set_up", "Social", "Updata"}) {
        const Ref<Object> button = at(name);
        // Only buttons showing at the time of folding are remembered, so one that `LockBtn` had
        // already hidden does not come back on unfolding.
        if (isFolded && button->active() && !bottomIconList.contains(button)) bottomIconList.add(button);
    }
    for (const Ref<Object>& button : bottomIconList) button->setActive(!isFolded);
}

void BottomBar::toggleFold() {
    at<Animator>(foldToggle)->play("Button5-11");
    isFolded = !isFolded;
    ShowBottomIconState();
}

void BottomBar::ChangeMapPicColor() {
    const int level = DataLoader::player.Unlocklevel;
    // Levels count from 1 and the list from 0. A level outside the list fails the range test
    // before the lookup and gets the normal picture.
    const bool hard = level >= 1 && level <= DataLoader::MyData.size() &&
                      DataLoader::MyData[level - 1]->MapInformationType == hardLevel;
    MapPic->sprite = Sprite::load(hard ? "MainSceneTop/DifficultMap" : "MainSceneTop/NormalMap");
    MapPic->at<Text>("Text")->outline = Color::hex(hard ? 0xa8301f : 0x2f7d1c);
}

namespace {

const statics::Reset resetBottomBar(statics::Order::Features, statics::restore(BottomBar::isFolded));

}  // namespace
