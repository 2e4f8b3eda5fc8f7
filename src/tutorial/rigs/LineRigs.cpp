/*
 * Two rigs that clear whole lines through a random centre: one fires at once along a row and a
 * column, the other charges first and then takes three parallel lines. Each blast goes through the
 * squares of the board, picks those on its lines and schedules their hiding, with pieces farther
 * along a line going later.
 */
#include "core/timers/Func.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "tutorial/rigs/BlastRig.h"

/// Clears the row and the column of a piece, with a rocket each way.
class SingleLine : public BlastRig {
public:
    /// The delay for each square of distance.
    float NoteIntv = 0;
    /// `RocketLength` is in squares; `RocketAccr` is the flight's easing exponent.
    float RocketFlightTime = 0, RocketLength = 0, RocketAccr = 1;
    Ref<Object> OnRoll_Head;
    Ref<Object> LuckyNote;

private:
    void blast(GridPos centre) override {
        // Set first, since SideRocket starts each rocket from this piece.
        LuckyNote = Notes(centre);
        show(0, OnCore_Burst, LuckyNote);
        for (Vec3 way : {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0)})
            SideRocket(CorePos + way * Notes.spacing() * RocketLength);
        for (GridPos square : Notes.squares())
            if (square.x == centre.x || square.y == centre.y) CommonNoteDeath(Notes(square));
    }

    void SideRocket(Vec3 EndPos) {
        const Ref<Object> rocket = show(0, OnRoll_Head, LuckyNote);
        Func::LinearMove(0, rocket, nullptr, EndPos, RocketFlightTime, RocketAccr, true, false);
        face(0, rocket, EndPos);
        Func::HaltPs(RocketFlightTime, rocket);
    }

    void CommonNoteDeath(const Ref<Object>& BoomNote) {
        // With a NoteIntv of 0.05, a piece three squares away goes after 0.15 + 0.1 = 0.25
        // seconds, and the centre after 0.1.
        hide(distanceTo(BoomNote) / Notes.spacing() * NoteIntv + afterHit, BoomNote);
    }
};

COMPONENT(SingleLine) {
    BlastRig::declareFields(type, self);
    FIELD(NoteIntv);
    FIELD(RocketFlightTime);
    FIELD(RocketLength);
    FIELD(RocketAccr);
    FIELD(OnRoll_Head);
}

/// Clears three rows or three columns.
class TripleLine : public BlastRig {
public:
    /// The burst comes `BlankTime` before `ChargeTime`.
    float ChargeTime = 0, BlankTime = 0;
    /// The delay for each whole square of distance.
    float NoteIntv = 0;
    Ref<Object> OnNote, OnCore_Charge, OnRoll_Line;
    bool isHori = true;

    // The margin of one square keeps all three lines on the board.
    TripleLine() : BlastRig(1) {}

private:
    void blast(GridPos centre) override {
        const float burst = ChargeTime - BlankTime;
        // This hides the charge, not the centre piece, which goes in CentreThreeDeath below.
        chargeAndBurst(OnCore_Charge, 0, burst, Notes(centre));
        isHori = rng::range(0.f, 1.f) > 0.5f;
        for (GridPos square : Notes.squares()) {
            const GridPos apart = glm::abs(square - centre);
            if ((isHori ? apart.y : apart.x) > 1) continue;
            // The centre and its neighbours across the lines, one square in each line, carry the
            // line effects; the other squares get hits of their own.
            if ((isHori ? apart.x : apart.y) == 0)
                CentreThreeDeath(Notes(square), burst);
            else
                CommonNoteDeath(Notes(square), burst);
        }
    }

    void CommonNoteDeath(const Ref<Object>& BoomNote, float MasterDelay) {
        // Rounding down lets the outer lines keep pace with the middle one: a piece one square
        // along and one across is 1.41 squares away and still waits a single NoteIntv.
        const float hit = MasterDelay + std::floor(distanceTo(BoomNote) / Notes.spacing()) * NoteIntv;
        showFacingCore(hit, OnNote, BoomNote);
        hide(hit + afterHit, BoomNote);
    }

    void CentreThreeDeath(const Ref<Object>& BoomNote, float MasterDelay) {
        const Ref<Object> line = show(MasterDelay, OnRoll_Line, BoomNote);
        if (!isHori) line->setLocalRotation({0, 0, -90});
        hide(MasterDelay + afterHit, BoomNote);
    }
};

COMPONENT(TripleLine) {
    BlastRig::declareFields(type, self);
    FIELD(ChargeTime);
    FIELD(BlankTime);
    FIELD(NoteIntv);
    FIELD(OnNote);
    FIELD(OnCore_Charge);
    FIELD(OnRoll_Line);
}
