#pragma once

#include "engine/audio/AudioSource.h"

/// The preferences that switch the players: 1 is on.
namespace audioKeys {
constexpr std::string_view music = "MUSIC", sound = "SOUND", praise = "PRAISE";

/// An absent key is on.
bool isOn(std::string_view key);
}  // namespace audioKeys

/// What the effect, music and praise players share: the first of each kind outlives its scene, and later copies go.
class AudioPlayer : public Component {
public:
    Ref<AudioSource> audiosource;
    /// The volume at the top of the settings slider.
    float Proportion = 1;

    void Stop() { audiosource->stop(); }

    /// Makes those of the three players that do not exist yet, from the template "core/Audio".
    static void createAll();
    /// For a subclass's `COMPONENT` block.
    static void describe(ComponentType& type, AudioPlayer& self);

protected:
    /// Becomes `live`, muted as its preference says; or, if there is one already, destroys itself and returns false.
    template <class Player>
    bool takeOffice(Ref<Player>& live, std::string_view key) {
        if (live) {
            destroy(object());
            return false;
        }
        live = static_cast<Player*>(this);
        settleIn(key);
        return true;
    }

    /// None if the list is too short.
    static AudioClip slot(const List<AudioClip>& clips, int index);
    void play(AudioClip clip) { audiosource->playOneShot(clip); }
    void play(std::string_view path) { play(AudioClip::find(path)); }
    void play(const List<AudioClip>& clips, int index) { play(slot(clips, index)); }

private:
    void settleIn(std::string_view key);
};
