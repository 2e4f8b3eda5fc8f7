/*
 * Shows one or two bonuses as pictures in a frame and, on granting, raises the `GameController`
 * flag of each. Both paths go through one table that pairs the piece code for the picture with
 * that flag; granting itself builds no piece.
 */
#include "boosters/BonusPieces.h"

#include "board/spawn/PieceBuilder.h"
#include "engine/ui/Image.h"
#include "pieces/JewelObj.h"
#include "play/GameController.h"

namespace {

struct Row {
    int pieceCode;
    bool& waiting;
};

const Row& rowOf(BonusPiece bonus) {
    // Indexed by the code of the bonus, so the rows must keep the enum's order. `waiting` is a
    // reference, so a write through a const row still reaches the controller's flag.
    static const Row rows[] = {{149, GameController::Is_Adboom},
                               {79, GameController::Is_Adsmallboom},
                               {150, GameController::Is_Adrow},
                               {151, GameController::Is_Adcollumn},
                               {PieceCode::None, GameController::Is_Adaddstep}};
    return rows[codeOf(bonus)];
}

constexpr float pieceScale = 90, slotOffset = 48, slotHeight = -22;

/// The slot's own picture is that of the extra steps.
void fill(Object& slot, BonusPiece bonus) {
    destroyChildren(slot);
    slot.require<Image>()->setEnabled(bonus == BonusPiece::ExtraSteps);
    if (bonus == BonusPiece::ExtraSteps) return;

    const TxtJewelObj entry{.Type = rowOf(bonus).pieceCode};
    // The last argument keeps the piece out of the grid and lists, so {0, 0} claims no square; its
    // place comes from the slot it is hung under.
    const Ref<JewelObj> piece = PieceBuilder::ObstacleInstantiate(liveBoard(), {0, 0}, entry, false);
    piece->setTouchable(false);
    piece->object().setParent(slot, Keep::Local);
    piece->object().setLocalPosition(Vec3(0));
    piece->object().setLocalScale({pieceScale, pieceScale, 1});
}

}  // namespace

void BonusPieces::show(const List<BonusPiece>& bonuses, Object& frame) {
    frame.require<Image>()->sprite = Sprite::load("UI1/21");
    // The list must hold at least one bonus. A single one stands at 0, two at -48 and 48.
    const bool both = bonuses.size() > 1;
    frame.at("1")->setLocalPosition(Vec2(both ? -slotOffset : 0, slotHeight));
    frame.at("2")->setLocalPosition(Vec2(slotOffset, slotHeight));
    frame.at("2")->setActive(both);
    fill(*frame.at("1"), bonuses[0]);
    if (both) fill(*frame.at("2"), bonuses[1]);
}

void BonusPieces::grant(const List<BonusPiece>& bonuses) {
    for (const BonusPiece bonus : bonuses) rowOf(bonus).waiting = true;
}
