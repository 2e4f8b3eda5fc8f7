/*
 * Gets through the story at home by tapping. One function makes a single tap, another repeats it
 * until no task or story is running, and a third opens the task panel and presses the first task's
 * button. The traveller calls the single tap directly, once a glance.
 */
#include "drive/Command.h"
#include "drive/Story.h"
#include "engine/render/Screen.h"
#include "home/CameraMovement.h"
#include "story/dialogue/TaskDuihuaCtrl.h"
#include "story/effects/FurnitureShow.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

void tapStoryOn(Driver& game, bool skip) {
    // When skipping, a dialogue is tapped only on its Jump button, while new furniture still takes
    // a tap in the middle. If neither applies, the call just waits.
    const Ref<Object> box = TaskDuihuaCtrl::task->Talking;
    if (skip && box->at("Jump")->activeInTree())
        game.tap("Talking/Jump");
    else if (home().furnitureShow().is_JiajuGet || (box->active() && !skip))
        game.tapAt(screen::size() / 2.f);
    game.wait(0.25f);
}

void startNextTask(Driver& game) {
    game.waitUntil([] { return !home().isClickLocked(); }, "the click lock");
    if (!home().MissionUI->active()) game.tap("bottomIcon/Mission");
    game.wait(0.4f);
    // The path holds the first row's own name, so the button pressed is that row's.
    game.tap("MissionUI//Content/" + home().taskPanel().MissionParent->child(0)->name + "/Button");
}

void playStoryOut(Driver& game, bool skip) {
    constexpr int patience = 400;
    // The camera is tested first, so the loop ends without asking home() once it is gone. Each
    // pass waits 0.25 seconds, so 400 of them give the story at least 100 seconds.
    for (int taps = 0; CameraMovement::mcamera && (home().EntireTaskIng || home().tasks().isPlaying()); ++taps) {
        if (taps == patience) fail("the story does not end");
        tapStoryOn(game, skip);
    }
}

namespace {

const DriverCommand task("task", "pays for the first open task, through the task panel",
                         [](Driver& game, const Arguments&) { startNextTask(game); });

const DriverCommand story("story", "taps through dialogues and new furniture until the story gives the screen back",
                          [](Driver& game, const Arguments&) { playStoryOut(game, false); });

}  // namespace
