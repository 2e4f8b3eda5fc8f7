/*
 * Advances the flask that covers the cleared square by one state, at most once until its is_change
 * mark is taken back, and lets it throw out its pieces on the third hit.
 */
#include "pieces/obstacles/Flasks.h"

#include "board/JewelSpawner.h"
#include "board/MultiCell.h"
#include "board/spawn/PieceCreators.h"
#include "core/timers/Func.h"
#include "pieces/JewelObj.h"

void Flasks::ShaopingBrokenAround(const JewelObj& obj) {
    constexpr int hitsToFill = 3;
    constexpr const char* stateAfterHit[hitsToFill] = {"Simmer", "Boil", "Erupt"};
    for (const Ref<ShaopingObj>& flask : liveBoard().ShaopingList) {
        if (!flask || flask->is_change || !flask->PosList.contains(obj.square())) continue;
        flask->is_change = true;
        // Reads the state before it is raised: 0 plays "Simmer", 1 "Boil" and 2 "Erupt", after
        // which the state reaches 3.
        Func::PlayAnim(flask->object(), stateAfterHit[flask->State % hitsToFill]);
        if (++flask->State == hitsToFill) JewelSpawner::spawn->creators().JewelInstantiateByShaoping(flask);
        return;
    }
}
