/*
 * Stands a character at a place in a room, then counts down a tenth of a second before marking it
 * ready for the dialogue.
 */
#include "story/dialogue/NpcTalkingCtrl.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/StoryRunner.h"

COMPONENT(NpcTalkingCtrl) {}

void NpcTalkingCtrl::standAt(float x, int room) {
    // A stroll that is under way would carry the character off again.
    if (const auto stroll = get<ClipPlayer>()) stroll->setEnabled(false);
    roomId = room;
    // Room ids start at 1 and the list at 0: room 3 with `x` 50 is the middle in entry 2 plus 50.
    object().setLocalPosition(Vec3(home().cast().RoomMidPos[room - 1] + Vec2(x, 0), 0));
}

void NpcTalkingCtrl::SetPos(float x, int TaskId, int room) {
    standAt(x, room);
    taskId = TaskId;
    Is_Done = false;
    time = 0.1f;
}

void NpcTalkingCtrl::onUpdate() {
    if (Is_Done) return;
    time -= frame::deltaTime();
    if (time > 0) return;
    // Set before the check, which looks at this character too.
    Is_Done = true;
    if (home().story().CheckNpcMoveDone()) home().story().StartNpcDuibai(taskId, roomId);
}
