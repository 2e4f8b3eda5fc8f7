// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "match/clears/BombClears.h"
#include "match/clears/ColourClears.h"
#include "match/clears/LineClears.h"
#include "match/clears/LinearElimination.h"
#include "match/clears/PairClears.h"
#include "match/clears/SpecialCreation.h"

COMPONENT(BombClears) {}

// The parameters are unnamed because nothing reads them, but their types must match the
// declaration, or this does not compile.
void BombClears::PBoom(int, int, bool) {
    PENDING("BombClears.PBoom");
}

void BombClears::PBoom_Seven(int, int) {
    PENDING("BombClears.PBoom_Seven");
}

void BombClears::AllClear(GridPos) {
    PENDING("BombClears.AllClear");
}

COMPONENT(ColourClears) {}

// The text repeats class and method by hand, so change it along with either name.
void ColourClears::PDestroyType(int, Ref<JewelObj>, Power) {
    PENDING("ColourClears.PDestroyType");
}

void ColourClears::PSixDestroy(int, Ref<JewelObj>, Power) {
    PENDING("ColourClears.PSixDestroy");
}

void ColourClears::DestroyRandomType(Ref<JewelObj>) {
    PENDING("ColourClears.DestroyRandomType");
}

void ColourClears::DestroySixRandomType(Ref<JewelObj>) {
    PENDING("ColourClears.DestroySixRandomType");
}

COMPONENT(LineClears) {}

// The empty result gives a caller that walks it no piece to visit.
Pieces LineClears::PDestroyRow(int, int, int, bool, bool, bool, float, bool) {
    PENDING("LineClears.PDestroyRow");
    return {};
}

Pieces LineClears::PDestroyCollumn(int, int, int, bool, bool, bool, float, bool) {
    PENDING("LineClears.PDestroyCollumn");
    // The return is needed: running off the end of a function with a result is undefined
    // behaviour.
    return {};
}

COMPONENT(LinearElimination) {}

void LinearElimination::Line(int, int, bool, Pieces) {
    PENDING("LinearElimination.Line");
}

COMPONENT(PairClears) {}

// `SwapInput::startPair` sets `Is_Combination` before this call, and this body does not reset it.
void PairClears::combine(Ref<JewelObj>, Ref<JewelObj>) {
    PENDING("PairClears.combine");
}

COMPONENT(SpecialCreation) {}

void SpecialCreation::JewelCrash(GridPos, int) {
    PENDING("SpecialCreation.JewelCrash");
}

// No special is placed on the given square by this body itself.
void SpecialCreation::SpawnJewelPower(int, Power, GridPos) {
    PENDING("SpecialCreation.SpawnJewelPower");
}
