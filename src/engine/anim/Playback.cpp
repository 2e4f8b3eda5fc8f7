/*
 * Keeps a list of the players that have something to play and gives each its frame time, scaled by
 * its speed. Starting a clip only resets the clock and joins the list; the clip is bound to its
 * targets on the first step, which writes the pose and then fires the events it passed. The awake_
 * flag mirrors membership of the list, and run_ tells one start of a clip from the next.
 */
#include "engine/anim/Playback.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"
#include "engine/time/Frame.h"

namespace {

/// Earlier than any event.
constexpr float beforeStart = -1;

// Allocated and not freed, so that no destructor empties the list while the program's statics are
// torn down.
List<Ref<Playback>>& awakePlayers() {
    static auto& players = *new List<Ref<Playback>>;
    return players;
}

bool hasHandler(const Object& object, std::string_view name) {
    return object.components().indexIf([&](const Ref<Component>& each) { return each->type().handler(name); }) >= 0;
}

}  // namespace

const bool Playback::hooked =
    frame::addHook(frame::Phase::Animation, animateAll) && frame::addHook(frame::Phase::Layout, poseLateStarters);

void Playback::animateAll() {
    const auto hasWork = [](const Ref<Playback>& player) { return player && player->running() && !player->ended_; };
    for (Ref<Playback> player : awakePlayers())
        if (hasWork(player)) logs::guarded("animation", [&] { player->animate(frame::deltaTime() * player->speed); });
    // A player that has stopped or ended drops out here and needs wake() to return. Clearing
    // awake_ along with it lets wake() add it again, and only once.
    awakePlayers().removeIf([&](const Ref<Playback>& player) {
        player->awake_ = hasWork(player);
        return !player->awake_;
    });
}

/// What began after the animation pass would otherwise be seen at rest for one frame.
void Playback::poseLateStarters() {
    for (Ref<Playback> player : awakePlayers())
        if (!player->posed_ && player && player->running() && !player->ended_)
            logs::guarded("animation", [&] { player->animate(0); });
}

void Playback::begin(const Clip* clip) {
    clip_ = clip;
    time_ = 0;
    ++run_;
    posed_ = false;
    ended_ = clip == nullptr;
    wake();
}

void Playback::wake() {
    if (awake_ || ended_) return;
    awake_ = true;
    awakePlayers().add(this);
}

void Playback::advance(float seconds, float weight) {
    const Clip& clip = *clip_;
    const unsigned run = run_;
    // Coming from before 0 lets an event at time 0 fire on the first step.
    const float from = posed_ ? time_ : beforeStart;
    if (!posed_) logs::guarded("animation", [&] { posing_.bind(*this, clip); });
    posed_ = true;

    time_ += seconds;
    const bool passedEnd = hasReached(time_, clip.length);
    // A looping clip of length 0 is handled as one that ends, since there is no remainder of a
    // division by 0.
    const bool wraps = clip.loop && clip.length > 0;
    if (!wraps) {
        time_ = passedEnd ? clip.length : std::max(time_, 0.f);
        ended_ = passedEnd;
    } else if (passedEnd) {
        // With a length of 2, a step of 0.3 from 1.9 gives 2.2 and wraps to 0.2. The events after
        // 1.9 up to 2 fire first, then those from the start up to 0.2.
        time_ = std::fmod(std::max(time_ - clip.length, 0.f), clip.length);
    } else if (time_ < 0) {
        // Running backwards, -0.2 in a clip of length 2 becomes 1.8.
        time_ = clip.length + std::fmod(time_, clip.length);
    }

    const float to = time_;
    // An ended clip gets no further step in which to finish a blend, so its last pose is written
    // in full.
    posing_.write(to, ended_ ? 1 : weight);
    if (seconds < 0) return;
    if (wraps && passedEnd) fireCalls(clip, from, clip.length, run);
    fireCalls(clip, wraps && passedEnd ? beforeStart : from, to, run);
}

void Playback::fireCalls(const Clip& clip, float from, float to, unsigned run) {
    for (const Clip::Call& call : clip.calls) {
        // The handler just called may have begun another clip, or the same one afresh, or ended
        // this player's life. The remaining events belong to the old run and are dropped.
        if (run != run_ || !alive()) return;
        // An event exactly at `from` went off in the step before; one exactly at `to` goes off
        // now.
        if (hasReached(from, call.time) || !hasReached(to, call.time)) continue;
        if (!callHandler(object(), call.handler, call.argument))
            logs::error("the clip {} finds no handler {} on {}", clip.name, call.handler, object().path());
    }
}

void Playback::checkClips(std::string_view first) {
    const auto require = [&](std::string_view name) {
        if (!name.empty() && !clips.find(name)) fail("there is no clip {} in \"{}\"", name, clips.data().name);
    };
    require(first);
    require(clips.data().defaultState);
    for (const auto& clip : clips.data().clips) require(clip->next);

    // A set may serve many objects, each of which uses only some of it: only what plays unasked has to fit.
    List<const Clip*> seen;
    const Clip* clip = clips.find(first.empty() ? clips.data().defaultState : first);
    // Clips may lead back to one another, as in A, B, A; `seen` ends the walk there.
    for (; clip && !seen.contains(clip); clip = clips.find(clip->next)) {
        seen.add(clip);
        // Binding writes nothing to the targets, so a temporary Posing serves as a mere test that
        // throws.
        Posing().bind(*this, *clip);
        for (const Clip::Call& call : clip->calls)
            if (!hasHandler(object(), call.handler)) fail("the clip {} finds no handler {}", clip->name, call.handler);
    }
}
