#include "core/timers/Func.h"
#include "engine/scene/Fields.h"
#include "tutorial/rigs/BlastRig.h"

/// The small bomb: the eight neighbours fly outward and burst.
class JiuKaplosion : public BlastRig {
public:
    Ref<Object> OnNote;
    float MainHideDelay = 0;
    /// When the neighbours start to fly; and from then, when they burst and when they vanish.
    float MinionMoveDelay = 0, MinionBurstDelay = 0, MinionHideDelay = 0;
    float FlyDistance = 0, FlyAccr = 1;

    JiuKaplosion() : BlastRig(1) {}

private:
    void blast(GridPos centre) override {
        show(0, OnCore_Burst, Notes(centre));
        hide(MainHideDelay, Notes(centre));
        for (GridPos square : Notes.squares()) {
            const GridPos apart = glm::abs(square - centre);
            if (std::max(apart.x, apart.y) == 1) SingleDeath(Notes(square));
        }
    }

    void SingleDeath(const Ref<Object>& BoomNote) {
        push(MinionMoveDelay, BoomNote, outward(BoomNote) * FlyDistance, MinionHideDelay, FlyAccr);
        hide(MinionMoveDelay + MinionHideDelay, BoomNote);

        const float burst = MinionMoveDelay + MinionBurstDelay;
        showFacingCore(burst, OnNote, BoomNote);
        Func::DelayDo(burst + afterHit, [BoomNote, home = BoomNote->position()] { BoomNote->setPosition(home); });
    }
};

COMPONENT(JiuKaplosion) {
    BlastRig::declareFields(type, self);
    FIELD(OnNote);
    FIELD(MainHideDelay);
    FIELD(MinionMoveDelay);
    FIELD(MinionBurstDelay);
    FIELD(MinionHideDelay);
    FIELD(FlyDistance);
    FIELD(FlyAccr);
}

/// The large bomb: every piece within reach stretches outward and back, and bursts.
class TwinExplosion : public BlastRig {
public:
    /// A piece at just this distance is spared.
    float SpreadDistance = 0;
    /// The burst comes `BlankTime` before `ChargeTime`.
    float ChargeTime = 0, BlankTime = 0;
    /// The delay for each unit of distance.
    float NoteIntv = 0;
    /// `OnNoteCross` is the hit on the centre's row and column.
    Ref<Object> OnNote, OnNoteCross, OnCore_Charge;
    /// The factor and the exponent of the stretch's length.
    float StrechLengthFix = 0, StrechLengthFixRelax = 1;
    float Out_StrechTime = 0, Out_StrechAccr = 1, In_StrechSpeed = 1, In_StrechAccr = 1;

private:
    void blast(GridPos centre) override {
        const float burst = ChargeTime - BlankTime;
        chargeAndBurst(OnCore_Charge, 0, burst, Notes(centre));
        for (GridPos square : Notes.squares()) {
            const bool onCross = square.x == centre.x || square.y == centre.y;
            if (distanceTo(Notes(square)) < SpreadDistance)
                SingleDeath(Notes(square), burst, onCross ? OnNoteCross : OnNote);
        }
    }

    void SingleDeath(const Ref<Object>& BoomNote, float MasterDelay, const Ref<Object>& hitEffect) {
        const float distance = distanceTo(BoomNote);
        const float squares = std::max(1.f, std::trunc(distance / Notes.spacing()));
        const float length = std::pow(1 / squares + 1, StrechLengthFixRelax) * StrechLengthFix;
        const float stretched = MasterDelay + Out_StrechTime;
        push(MasterDelay, BoomNote, outward(BoomNote) * length, Out_StrechTime, Out_StrechAccr);
        push(stretched, BoomNote, -outward(BoomNote) * length, length / In_StrechSpeed, In_StrechAccr);

        const float hit = stretched + NoteIntv * distance;
        showFacingCore(hit, hitEffect, BoomNote);
        hide(hit + afterHit, BoomNote);
    }
};

COMPONENT(TwinExplosion) {
    BlastRig::declareFields(type, self);
    FIELD(SpreadDistance);
    FIELD(ChargeTime);
    FIELD(BlankTime);
    FIELD(NoteIntv);
    FIELD(OnNote);
    FIELD(OnNoteCross);
    FIELD(OnCore_Charge);
    FIELD(StrechLengthFix);
    FIELD(StrechLengthFixRelax);
    FIELD(Out_StrechTime);
    FIELD(Out_StrechAccr);
    FIELD(In_StrechSpeed);
    FIELD(In_StrechAccr);
}
