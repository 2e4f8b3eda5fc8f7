#pragma once

#include "engine/scene/Component.h"

/// On every character of the house: the room it is in, and whether it stands ready for a dialogue.
class NpcTalkingCtrl : public Component {
public:
    int roomId = 1;
    bool Is_Done = true;

    /// Puts it `x` from the middle of the room. The last to report ready starts the dialogue.
    void SetPos(float x, int TaskId, int room);
    /// Only the placing.
    void standAt(float x, int room);

    void onUpdate() override;

private:
    int taskId = 0;
    float time = 0;
};
