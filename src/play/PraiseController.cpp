/*
 * Hands out the one praise player; if none is registered yet, all audio players are created first.
 */
#include "play/PraiseController.h"

#include "engine/scene/Fields.h"

PraiseController& praise() {
    if (!PraiseController::Praise) AudioPlayer::createAll();
    return *PraiseController::Praise;
}

COMPONENT(PraiseController) {
    VoicePlayer::describe(type, self);
    HANDLER(PraiseON);
    HANDLER(PraiseOFF);
}
