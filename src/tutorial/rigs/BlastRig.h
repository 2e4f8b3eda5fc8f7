#pragma once

#include "engine/scene/Component.h"
#include "tutorial/rigs/RigBoard.h"

/// Plays one special clear on a stand-in board, to tune its look. Times are seconds from the click, and lengths are
/// in world units.
class BlastRig : public Component {
public:
    /// Only one of the two shows at a time.
    Ref<Object> BoomButton, ResetButton;
    Ref<Object> OnCore_Burst;

    RigBoard Notes;
    List<Ref<Object>> SpawnedFx;
    bool CanTest = true;
    /// Where the last blast had its centre.
    Vec3 CorePos{0};

    /// Fires at a random piece.
    void Boom();
    /// Shows the pieces and removes the effects. What a blast has yet to do still happens.
    void Reset();

    /// For the `COMPONENT` block of each rig.
    static void declareFields(ComponentType& type, BlastRig& self);

    void onCreate() override;

protected:
    /// How long a piece outlasts its hit.
    static constexpr float afterHit = 0.1f;

    /// `margin` keeps the centre that many squares from the edges.
    explicit BlastRig(int margin = 0) : margin_(margin) {}
    virtual void blast(GridPos centre) = 0;

    /// A copy of the effect where the piece is now, shown after the delay.
    Ref<Object> show(float delay, const Ref<Object>& effect, const Ref<Object>& piece);
    void showFacingCore(float delay, const Ref<Object>& effect, const Ref<Object>& piece);
    /// The charge shows until the burst takes its place.
    void chargeAndBurst(const Ref<Object>& charge, float from, float burst, const Ref<Object>& piece);
    static void hide(float delay, const Ref<Object>& piece);
    static void face(float delay, const Ref<Object>& effect, Vec3 point);
    static void push(float delay, const Ref<Object>& piece, Vec3 offset, float seconds, float exponent);
    /// The direction from the centre; zero on it.
    Vec3 outward(const Ref<Object>& piece) const;
    float distanceTo(const Ref<Object>& piece) const;

private:
    void setReady(bool ready);

    int margin_;
};
