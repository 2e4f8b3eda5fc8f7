#include "core/timers/Func.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "tutorial/rigs/BlastRig.h"

/// The whole-board clear: ring after ring is pushed outward and cleared, and a few pieces survive.
class Megaplosion : public BlastRig {
public:
    /// When the charge shows, and from then when the burst comes.
    float ChargeTime = 0, BlankTime = 0;
    /// From the burst to the first ring, from ring to ring, and from a ring's effect to its vanishing.
    float OnEach_Wait = 0, OnEach_Intv = 0, OnEach_OrgDel = 0;
    /// The outermost ring, and how many rings show their effect together.
    int OnEach_Radius = 0, OnEach_Thickness = 1;
    float Push_Length = 0, Push_Accr = 1;
    Ref<Object> OnCore_Pre, OnCore_Charge, OnEach_Charge;

    void validate() const {
        if (OnEach_Thickness < 1) fail("OnEach_Thickness must be 1 or more");
    }

private:
    void blast(GridPos centre) override {
        const List<GridPos> survivors = drawSurvivors(centre);
        const float burst = ChargeTime + BlankTime;
        show(0, OnCore_Pre, Notes(centre));
        chargeAndBurst(OnCore_Charge, ChargeTime, burst, Notes(centre));
        hide(burst, Notes(centre));

        for (GridPos square : Notes.squares()) {
            const GridPos apart = glm::abs(square - centre);
            if (square == centre) continue;
            const int ring = apart.x + apart.y - 1;
            const bool survives = survivors.contains(square);
            if (!survives) pushOut(Notes(square), ring, burst + OnEach_Wait);
            strike(Notes(square), ring, burst + OnEach_Wait, survives);
        }
    }

    /// A square may be drawn more than once.
    List<GridPos> drawSurvivors(GridPos centre) const {
        List<GridPos> others = Notes.squares();
        others.remove(centre);
        List<GridPos> survivors;
        const int count = std::min(rng::range(5, 15), others.size());
        for (int i = 0; i < count; ++i) survivors.add(others[i] = others[rng::range(0, others.size())]);
        return survivors;
    }

    /// `ring` is 0 for the centre's neighbours.
    void pushOut(const Ref<Object>& piece, int ring, float firstRing) {
        if (ring >= OnEach_Radius) return;
        const float start = firstRing + static_cast<float>(ring) * OnEach_Intv / static_cast<float>(OnEach_Thickness);
        const Vec3 offset = outward(piece) * Push_Length;
        push(start, piece, offset, OnEach_OrgDel, Push_Accr);
        push(start + OnEach_OrgDel + afterHit, piece, -offset, -1, 1);
    }

    void strike(const Ref<Object>& piece, int ring, float firstRing, bool survives) {
        const int band = ring - ring % OnEach_Thickness;
        if (band >= OnEach_Radius) return;
        const float hit = firstRing + static_cast<float>(band) * OnEach_Intv;
        Func::Follow(hit, show(hit, OnEach_Charge, piece), piece, -1);
        if (!survives) hide(hit + OnEach_OrgDel, piece);
    }
};

COMPONENT(Megaplosion) {
    BlastRig::declareFields(type, self);
    FIELD(ChargeTime);
    FIELD(BlankTime);
    FIELD(OnEach_Wait);
    FIELD(OnEach_Intv);
    FIELD(OnEach_OrgDel);
    FIELD(OnEach_Radius);
    FIELD(OnEach_Thickness);
    FIELD(Push_Length);
    FIELD(Push_Accr);
    FIELD(OnCore_Pre);
    FIELD(OnCore_Charge);
    FIELD(OnEach_Charge);
    VALIDATE(validate);
}
