/*
 * Runs the cycle that the rigs share: Boom picks a centre and hands it to the subclass's blast,
 * and Reset brings the board back. The helpers schedule timed effects, moves and hidings, so a
 * clear plays out after blast has returned. Directions and distances are measured from CorePos,
 * and the effects gather in SpawnedFx until Reset destroys them.
 */
#include "tutorial/rigs/BlastRig.h"

#include "core/timers/Func.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

void BlastRig::onCreate() {
    Notes = RigBoard(object());
    BoomButton->require<Button>()->onClick.addListener([this] { Boom(); });
    ResetButton->require<Button>()->onClick.addListener([this] { Reset(); });
}

void BlastRig::Boom() {
    setReady(false);
    const GridPos centre = Notes.randomSquare(margin_);
    // Set before blast, which measures its directions and distances from here.
    CorePos = Notes(centre)->position();
    blast(centre);
}

void BlastRig::Reset() {
    for (GridPos square : Notes.squares()) Notes(square)->setActive(true);
    for (const Ref<Object>& effect : std::exchange(SpawnedFx, {})) destroy(effect);
    setReady(true);
}

void BlastRig::setReady(bool ready) {
    CanTest = ready;
    BoomButton->setActive(ready);
    ResetButton->setActive(!ready);
}

Ref<Object> BlastRig::show(float delay, const Ref<Object>& effect, const Ref<Object>& piece) {
    const Ref<Object> copy = Func::CreateObj(delay, effect, piece, Placement::InWorld, false);
    // Recorded at once, so Reset can also remove a copy whose delay has not run out.
    SpawnedFx.add(copy);
    return copy;
}

void BlastRig::showFacingCore(float delay, const Ref<Object>& effect, const Ref<Object>& piece) {
    face(delay, show(delay, effect, piece), CorePos);
}

void BlastRig::chargeAndBurst(const Ref<Object>& charge, float from, float burst, const Ref<Object>& piece) {
    hide(burst, show(from, charge, piece));
    show(burst, OnCore_Burst, piece);
}

// The piece is switched off, not destroyed, so Reset can show it again.
void BlastRig::hide(float delay, const Ref<Object>& piece) {
    Func::DelayedSetable(delay, piece, false);
}

void BlastRig::face(float delay, const Ref<Object>& effect, Vec3 point) {
    Func::PointAt(delay, effect, nullptr, point, -1, false, true, false);
}

void BlastRig::push(float delay, const Ref<Object>& piece, Vec3 offset, float seconds, float exponent) {
    Func::LinearMove(delay, piece, piece, offset, seconds, exponent, false, false);
}

Vec3 BlastRig::outward(const Ref<Object>& piece) const {
    // Dropping the depth keeps the push in the plane of the board.
    return Vec3(normalized(Vec2(piece->position() - CorePos)), 0);
}

float BlastRig::distanceTo(const Ref<Object>& piece) const {
    return glm::distance(piece->position(), CorePos);
}

void BlastRig::declareFields(ComponentType& type, BlastRig& self) {
    FIELD(BoomButton);
    FIELD(ResetButton);
    FIELD(OnCore_Burst);
}
