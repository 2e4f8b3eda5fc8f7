#pragma once

#include "core/sound/AudioPlayer.h"

/// The praise and the characters' voices, which both the effect player and the praise player can sound.
class VoicePlayer : public AudioPlayer {
public:
    List<AudioClip> PraiseClips, LurraClips;

    void Good() { play(PraiseClips, 0); }
    void Excellent() { play(PraiseClips, 1); }
    void Yikes() { play(PraiseClips, 2); }
    void Fantastic() { play(PraiseClips, 3); }
    void Supreme() { play(PraiseClips, 4); }
    void BonusTime() { play(PraiseClips, 5); }

    // Lurra is the mascot; the others live in the museum.
    void Lurra_one() { play(LurraClips, 0); }
    void Senvo_one() { play(LurraClips, 1); }
    void Pelrano_one() { play(LurraClips, 2); }
    void Orvane_one() { play(LurraClips, 3); }
    void Davrin_one() { play(LurraClips, 4); }
    void Hovrel_one() { play(LurraClips, 5); }
    void Mundra_one() { play(LurraClips, 6); }
    void Povvan_one() { play(LurraClips, 7); }
    void Qirento_one() { play(LurraClips, 8); }
    void Rivvo_one() { play(LurraClips, 9); }
    void Vodrel_one() { play(LurraClips, 10); }
    void Wolvane_one() { play(LurraClips, 11); }

    /// For a subclass's `COMPONENT` block.
    static void describe(ComponentType& type, VoicePlayer& self);
};
