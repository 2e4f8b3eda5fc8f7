/*
 * Registers the clip lists and the voice handlers on top of what AudioPlayer registers, so a
 * subclass gets them all by calling describe from its own block.
 */
#include "core/sound/VoicePlayer.h"

#include "engine/scene/Fields.h"

// clang-format off
void VoicePlayer::describe(ComponentType& type, VoicePlayer& self) {
    AudioPlayer::describe(type, self);
    FIELD(PraiseClips); FIELD(LurraClips);
    HANDLER(Good); HANDLER(Excellent); HANDLER(Yikes); HANDLER(Fantastic); HANDLER(Supreme); HANDLER(BonusTime);
    HANDLER(Lurra_one); HANDLER(Senvo_one); HANDLER(Pelrano_one); HANDLER(Orvane_one); HANDLER(Davrin_one);
    HANDLER(Hovrel_one); HANDLER(Mundra_one); HANDLER(Povvan_one); HANDLER(Qirento_one); HANDLER(Rivvo_one);
    HANDLER(Vodrel_one); HANDLER(Wolvane_one);
}
// clang-format on
