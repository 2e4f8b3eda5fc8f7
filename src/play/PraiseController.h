#pragma once

#include "core/sound/VoicePlayer.h"

/// The praise after a good move: `praise().Excellent()`. It has a source of its own, to be muted apart from the
/// effects.
class PraiseController : public VoicePlayer {
public:
    static inline Ref<PraiseController> Praise;

    void onCreate() override { takeOffice(Praise, audioKeys::praise); }

    void PraiseON() { audiosource->mute = false; }
    void PraiseOFF() { audiosource->mute = true; }
};

/// The praise player, which is made on first use if no scene has brought it.
PraiseController& praise();
