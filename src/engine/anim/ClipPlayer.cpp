/*
 * Chooses the clip that the playback runs, and decides what showing, hiding and disabling do to
 * it.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/scene/Fields.h"

COMPONENT(ClipPlayer) {
    FIELD(clips);
    FIELD(autoPlay);
    FIELD(speed);
    HANDLER(play);
    HANDLER(stop);
    VALIDATE(validate);
}

void ClipPlayer::addClip(std::string_view name, Clip clip) {
    clip.name = name;
    added_.removeIf([&](const auto& old) { return old->name == name; });
    added_.add(std::make_shared<Clip>(std::move(clip)));
}

void ClipPlayer::play(std::string_view name) {
    // A clip added in code hides one of the same name in the set. An unknown name returns before
    // `begin`, so what is playing runs on.
    const int index = added_.indexIf([&](const auto& clip) { return clip->name == name; });
    const Clip* clip = index >= 0 ? added_[index].get() : clips.find(name);
    if (!clip) return logs::error("{} has no clip {}", object().path(), name);
    if (index >= 0) playing_ = added_[index];
    begin(clip);
}

void ClipPlayer::onEnable() {
    // `wasHidden_` starts out true, so the first showing counts as well. A clip that is already
    // playing by then is not replaced by `autoPlay`.
    if (std::exchange(wasHidden_, false) && !autoPlay.empty() && !isPlaying()) play(autoPlay);
    wake();
}

void ClipPlayer::onDisable() {
    // Still being enabled here means that the object was hidden rather than the player switched
    // off, and only then does the clip stop.
    wasHidden_ = enabled();
    if (wasHidden_) stop();
}

void ClipPlayer::animate(float seconds) {
    // A callback may replace the clip while it is being written.
    const std::shared_ptr<const Clip> keptAlive = playing_;
    advance(seconds);
}
