/*
 * Spreads foam by one square a call: foams are drawn at random until one has a plain piece beside
 * it, and that piece is turned to foam.
 */
#include "pieces/obstacles/Foam.h"

#include "board/JewelSpawner.h"
#include "board/spawn/PieceCreators.h"
#include "pieces/BoardQueries.h"

using BoardQueries::takeAny;

namespace {

Ref<JewelObj> CheckAddFoam(const JewelObj& foam) {
    Pieces beside;
    for (Direction side : sides) {
        const Ref<JewelObj>& piece = liveBoard().JewelGribScript.orEmpty(foam.square() + stepOf(side));
        if (piece && piece->jewel.isPlain()) beside.add(piece);
    }
    return beside.empty() ? Ref<JewelObj>() : takeAny(beside);
}

}  // namespace

void Foam::FoamAdd(Pieces foams) {
    while (!foams.empty()) {
        const Ref<JewelObj> foam = takeAny(foams);
        // A foam with no plain neighbour is dropped and another is drawn; if none has one, nothing
        // grows.
        if (const Ref<JewelObj> target = CheckAddFoam(*foam)) {
            foam->play("bounce");
            JewelSpawner::spawn->creators().FoamInstantiate(target);
            return;
        }
    }
}
