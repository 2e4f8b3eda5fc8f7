/*
 * Holds what the audio players share: reading their on/off preferences, creating them from a
 * template and surviving a change of scene.
 */
#include "core/sound/AudioPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"

bool audioKeys::isOn(std::string_view key) {
    return prefs::getInt(key, 1) == 1;
}

void AudioPlayer::createAll() {
    // Copies of a kind that already lives destroy themselves in takeOffice(), so this may run when
    // only one is absent.
    for (const Ref<Object>& player : loadTemplate("core/Audio")->children()) instantiate(player);
}

void AudioPlayer::settleIn(std::string_view key) {
    scenes::keep(object());
    audiosource->mute = !audioKeys::isOn(key);
}

AudioClip AudioPlayer::slot(const List<AudioClip>& clips, int index) {
    // Only the upper end is checked, so an index must not be negative.
    return index < clips.size() ? clips[index] : AudioClip();
}

void AudioPlayer::describe(ComponentType& type, AudioPlayer& self) {
    FIELD(audiosource);
    FIELD(Proportion);
    HANDLER(Stop);
}
