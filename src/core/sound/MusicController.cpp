/*
 * Picks the background tracks by scene name and plays them by position in that list. The first
 * controller to be created takes office and loads the tracks of its scene; later scenes call
 * InstantiateMusic again on the same object.
 */
#include "core/sound/MusicController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace {

struct Track {
    std::string_view scene, path;
};

// Order matters within a scene: the two "PlayScene" rows become tracks 0 and 1, which BG_play_one
// and BG_play_two start.
constexpr Track tracks[] = {{"HomeScene", "Music/LoginMusic"},
                            {"MapScene", "Music/MapMusic"},
                            {"PlayScene", "Music/PlayMusic"},
                            {"PlayScene", "Music/PlayMusic_1"}};

}  // namespace

MusicController& music() {
    if (!MusicController::Music) AudioPlayer::createAll();
    return *MusicController::Music;
}

void MusicController::onCreate() {
    if (takeOffice(Music, audioKeys::music)) InstantiateMusic();
}

void MusicController::InstantiateMusic() {
    List<AudioClip> clips;
    for (const Track& track : tracks)
        if (track.scene == scenes::current()) clips.add(AudioClip::find(track.path));
    if (!clips.empty()) MusicClips = clips;
}

void MusicController::restore() {
    if (audioKeys::isOn(audioKeys::music)) MusicON();
}

void MusicController::startTrack(int index) {
    // An index past the list leaves the current music playing, as track 1 does in a scene with one
    // track.
    if (index >= MusicClips.size()) return;
    audiosource->clip = MusicClips[index];
    audiosource->play();
}

COMPONENT(MusicController) {
    AudioPlayer::describe(type, self);
    HANDLER(MusicON);
    HANDLER(MusicOFF);
}
