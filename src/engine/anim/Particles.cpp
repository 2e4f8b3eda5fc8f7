/*
 * Emits and draws short-lived sprites whose flight is a formula of their age, so nothing is
 * stepped between draws. `play` and `stop` merely record moments. `draw` calls `simulate`, which
 * emits the births that fell due since the previous draw, each with its exact birth time, and
 * removes the dead; `paint` then derives place, size and tint from the age. A stretch without
 * drawing is made up for at the next draw, but no further back than the longest life.
 */
#include "engine/anim/Particles.h"

#include <limits>

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(Particles) {
    BASE(Drawable);
    REQUIRED_FIELD(sprites);
    FIELD(colors);
    FIELD(blend);
    FIELD(autoPlay);
    FIELD(delay);
    FIELD(burst);
    FIELD(rate);
    FIELD(duration);
    FIELD(repeat);
    FIELD(prewarm);
    FIELD(area);
    FIELD(radius);
    FIELD(angle);
    FIELD(spread);
    FIELD(speed);
    FIELD(life);
    FIELD(gravity);
    FIELD(drag);
    FIELD(world);
    FIELD(startSize);
    FIELD(sizeMultiplier);
    FIELD(startAngle);
    FIELD(spin);
    FIELD(align);
    FIELD(sizeOverLife);
    FIELD(alphaOverLife);
    FIELD(endColor);
    HANDLER(play);
    HANDLER(stop);
    VALIDATE(validate);
}

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

float drawFrom(Vec2 range) {
    return range.x + (range.y - range.x) * rng::drawn().range(0.f, 1.f);
}

template <class T>
T pickFrom(const List<T>& choices) {
    return choices.empty() ? T() : choices[rng::drawn().range(0, choices.size())];
}

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Counts the particles on the screen. Among hundreds nobody misses a few, so bursts grow thinner there.
class Crowd {
public:
    void add(std::size_t drawn) {
        // The first call in a new frame moves the running total to `before_` and starts again from
        // 0.
        if (std::exchange(frame_, frame::count()) != frame::count()) before_ = std::exchange(now_, 0);
        now_ += static_cast<int>(drawn);
    }

    int thinned(int burst) const {
        // The count of the present frame is incomplete while emitters are still drawing, so the
        // larger of the two is used. Both are ignored once nothing has been added for more than
        // `recentFrames` frames.
        const int size = frame::count() - frame_ > recentFrames ? 0 : std::max(before_, now_);
        // Rounds up, so a burst never vanishes altogether. With 1000 particles about, a burst of
        // 20 becomes 5; up to 250 it stays whole.
        return size <= roomy ? burst : (burst * roomy + size - 1) / size;
    }

private:
    static constexpr int roomy = 250, recentFrames = 6;

    long frame_ = 0;
    int before_ = 0, now_ = 0;
};

Crowd crowd;

struct Flight {
    Vec2 offset, velocity;
};

/// Exact for any age, so a particle needs no stepping.
Flight flightAfter(float age, Vec2 velocity, Vec2 pull, float drag) {
    // Plain constant acceleration; it also keeps the division below away from a drag of 0.
    if (drag < 0.01f) return {(velocity + pull * (age / 2)) * age, velocity + pull * age};
    // The velocity at which drag cancels the pull: a pull of -10 with a drag of 2 settles at -5.
    // The difference from it fades by the factor `left`.
    const Vec2 terminal = pull / drag;
    const float left = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

}  // namespace

void Particles::validate() {
    if (std::min(life.x, life.y) <= 0) fail("life must be above 0");
    if (burst <= 0 && rate <= 0) fail("particles need a burst or a rate");
}

void Particles::play() {
    const double warmUp = prewarm ? std::max(life.x, life.y) : 0;
    // Prewarming puts the start one longest life into the past, so the first draw already finds
    // particles of every age.
    startedAt_ = frame::time() + delay - warmUp;
    stoppedAt_ = never;
    playing_ = fresh_ = true;
}

void Particles::stop() {
    // Keeps the earliest moment if called again. Particles already born live out their lives.
    stoppedAt_ = std::min(stoppedAt_, frame::time());
}

bool Particles::isEmitting() const {
    if (!playing_ || stoppedAt_ != never) return false;
    // A repeating emitter, or a rate without a duration, ends only through `stop`. Otherwise this
    // holds up to the end of the duration, and during the delay as well.
    const bool endless = repeat > 0 || (rate > 0 && duration <= 0);
    return endless || frame::time() <= startedAt_ + duration;
}

void Particles::onEnable() {
    if (autoPlay) play();
}

void Particles::onDisable() {
    // Particles vanish at once here, unlike after `stop`.
    playing_ = false;
    clear();
}

int Particles::simulate() {
    const double now = frame::time();
    if (playing_) {
        const Vec2 position = object().position();
        if (std::exchange(fresh_, false)) {
            // Starts a step early because `emitRound` leaves out the moment `from` itself; a burst
            // due exactly at the start would otherwise be lost.
            simulatedTo_ = std::min(now, startedAt_) - frame::stepSeconds;
            lastPosition_ = position;
        }
        // Whatever was born before this would be dead by now.
        const double from = std::max(simulatedTo_, now - std::max(life.x, life.y));
        // After a stop, births up to that moment are still made up for. From then on `to` lies
        // before `from` and nothing more is emitted.
        const double to = std::min(now, stoppedAt_);
        if (repeat > 0) {
            // Skips rounds that are over. With a start at 10, a repeat of 2 and `from` at 15.5,
            // two rounds are complete and the loop begins with the one at 14.
            const double firstRound = std::max(0.0, std::floor((from - startedAt_) / repeat));
            for (double start = startedAt_ + firstRound * repeat; start <= to; start += repeat)
                emitRound(start, from, std::min(to, start + repeat));
        } else {
            emitRound(startedAt_, from, to);
        }
        // Only now, because `emit` uses the old time and position to place births along the way.
        simulatedTo_ = now;
        lastPosition_ = position;
    }
    // Comes after emission, since a particle made up for late may already have outlived its life.
    // It also keeps the progress in `paint` below 1.
    std::erase_if(live_, [&](const Particle& particle) { return now - particle.birth >= particle.life; });
    return static_cast<int>(live_.size());
}

/// Emits what the round that began at `start` bears after `from` and up to `to`.
void Particles::emitRound(double start, double from, double to) {
    // Open at `from` and closed at `to`, so successive draws neither repeat nor miss a burst.
    if (from < start && start <= to)
        for (int left = crowd.thinned(burst); left > 0; --left) emit(start);
    if (rate <= 0) return;
    if (duration > 0) to = std::min(to, start + duration);
    // Births are numbered from the start of the round, which makes them independent of the frame
    // rate. At a rate of 10, going from 0.25 to 0.5 seconds into the round emits numbers 3, 4 and
    // 5, born at 0.3, 0.4 and 0.5.
    const auto bornBy = [&](double time) { return static_cast<long>(std::floor(std::max(time - start, 0.0) * rate)); };
    for (long number = bornBy(from) + 1; number <= bornBy(to); ++number) emit(start + number / double{rate});
}

void Particles::emit(double birth) {
    // `spread` is the full width of the cone: an angle of 90 with a spread of 30 gives 75 to 105
    // degrees.
    const Vec2 direction = heading(angle + drawFrom({-spread / 2, spread / 2}));
    Particle particle{
        .origin = area * Vec2{drawFrom({-0.5f, 0.5f}), drawFrom({-0.5f, 0.5f})} + direction * drawFrom(radius),
        .velocity = direction * drawFrom(speed),
        .birth = birth,
        .life = drawFrom(life),
        .size = drawFrom(startSize) * sizeMultiplier,
        .angle = drawFrom(startAngle),
        .spin = drawFrom(spin),
        .scale = 1,
        .sprite = pickFrom(sprites),
        .color = pickFrom(colors),
    };
    if (world) {
        // Births are spread along the way that the object has come since it was last drawn.
        const glm::mat2 axes(object().worldMatrix());
        const double gap = frame::time() - simulatedTo_;
        // With the last draw at 1.0 and this one at 1.1, a particle born at 1.05 starts halfway
        // between the two positions.
        const float share = gap > 0 ? static_cast<float>((birth - simulatedTo_) / gap) : 1;
        particle.origin = ::blend(lastPosition_, Vec2(object().position()), share) + axes * particle.origin;
        particle.velocity = axes * particle.velocity;
        // World particles are drawn without the object's matrix, so its scale is kept here for
        // their size and gravity, as it was at birth.
        particle.scale = glm::length(axes[0]);
    }
    live_.push_back(particle);
}

void Particles::draw(Painter& painter) {
    if (simulate() == 0) return;
    // Counted after `simulate`, so a burst is thinned by what was counted before it and not by
    // itself.
    crowd.add(live_.size());
    painter.setBlend(blend);
    // These particles hold world coordinates already; the object's transform would move them
    // twice.
    if (world) painter.setTransform(Mat4(1));
    for (const Particle& particle : live_) paint(painter, particle);
}

void Particles::paint(Painter& painter, const Particle& particle) const {
    const float age = static_cast<float>(frame::time() - particle.birth);
    const float progress = age / particle.life;
    const Flight flight = flightAfter(age, particle.velocity, {0, -gravity * particle.scale}, drag);

    float degrees = particle.angle + particle.spin * age;
    // Adds the present direction of flight, so the sprite keeps turning as gravity bends its path.
    if (align) degrees += glm::degrees(std::atan2(flight.velocity.y, flight.velocity.x));
    const Vec2 shape = particle.sprite ? particle.sprite.size() : Vec2(1);
    const Vec2 across = heading(degrees) * (particle.size * particle.scale * sizeOverLife.at(progress));
    // `size` sets the width, and the height follows from the sprite's proportions: a sprite of 2
    // by 4 at size 1 is drawn 1 wide and 2 high.
    const Vec2 up = Vec2(-across.y, across.x) * (shape.y / shape.x);

    Color tint = color * particle.color * ::blend(Color(), endColor, progress);
    // A curve with an overshooting ease can leave the range of 0 to 1, hence the clamp.
    tint.a *= clamp01(alphaOverLife.at(progress));
    const auto corner = [&](float u, float v) {
        return Vertex{particle.origin + flight.offset + across * (u - 0.5f) + up * (v - 0.5f), {u, v}, tint};
    };
    painter.quad(particle.sprite, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void stopParticles(const Object& object) {
    // Emitters that are not running are left alone.
    for (const Ref<Particles>& emitter : object.allInChildren<Particles>())
        if (emitter->running()) emitter->stop();
}
