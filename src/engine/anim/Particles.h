#pragma once

#include "engine/anim/Curve.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

/// A particle emitter. Lengths are in the object's local units, and each `Vec2` marked "range" is drawn from anew for
/// each particle. Particles exist only for the eye: they are simulated when drawn, and so never without a window.
class Particles : public Drawable {
public:
    /// Each particle takes one of the sprites and one of the colours, times `color`.
    List<Sprite> sprites;
    List<Color> colors;
    Blend blend = Blend::Normal;

    /// Starts whenever the object is shown.
    bool autoPlay = true;
    float delay = 0;
    /// Emitted at once.
    int burst = 0;
    /// Emitted each second, for `duration` or, if that is 0, until stopped.
    float rate = 0;
    float duration = 0;
    /// Seconds after which it all starts again; 0 for never.
    float repeat = 0;
    /// Starts as if it had long been running.
    bool prewarm = false;

    /// Particles are born in a box of this size, and this far (range) from there in their direction of flight.
    Vec2 area;
    Vec2 radius;
    /// They fly within a fan of `spread` degrees around `angle`; 90 is up.
    float angle = 90, spread = 360;
    /// Range; below 0 they fly inward.
    Vec2 speed;
    /// Range, in seconds.
    Vec2 life{1};
    /// Pulls down; below 0 it lifts.
    float gravity = 0;
    /// How quickly speed is lost: 3 halves it in about a quarter of a second.
    float drag = 0;
    /// Leaves particles behind when the object moves.
    bool world = false;

    /// Range: the width. The height follows from the sprite.
    Vec2 startSize{1};
    float sizeMultiplier = 1;
    /// Ranges, in degrees and degrees a second.
    Vec2 startAngle, spin;
    /// Points the sprite's +x along the flight.
    bool align = false;

    /// Factors over a particle's life, from time 0 to 1.
    Curve sizeOverLife = Curve::constant(1);
    Curve alphaOverLife = Curve::linear(0.6f, 1, 1, 0);
    /// The tint reached at the end of life.
    Color endColor;

    /// Starts emitting afresh. Particles in the air fly on.
    void play();
    /// Stops emitting. Particles in the air fly on.
    void stop();
    void clear() { live_.clear(); }
    bool isEmitting() const;
    /// Brings the simulation up to now and counts its particles.
    int simulate();

    void onEnable() override;
    void onDisable() override;
    void draw(Painter& painter) override;
    void validate();

private:
    struct Particle {
        Vec2 origin, velocity;
        double birth;
        float life, size, angle, spin;
        /// World units to a local one at birth; 1 for a particle in local space.
        float scale;
        Sprite sprite;
        Color color;
    };

    void emitRound(double start, double from, double to);
    void emit(double birth);
    void paint(Painter& painter, const Particle& particle) const;

    std::vector<Particle> live_;
    double startedAt_ = 0, stoppedAt_ = 0, simulatedTo_ = 0;
    Vec2 lastPosition_;
    bool playing_ = false;
    bool fresh_ = true;
};

/// Stops every emitter on the object and on its active descendants.
void stopParticles(const Object& object);
