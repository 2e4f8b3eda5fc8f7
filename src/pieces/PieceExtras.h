#pragma once

#include "pieces/JewelObj.h"

class CellObj;

/// Animations and board queries that no rule of the game uses at present.
namespace PieceExtras {

/// Only during play, and while a move exists.
void Bounce(JewelObj& piece);
/// After a moment, the piece inside takes the place of its cover's picture.
void ShowAnim(Ref<JewelObj> piece);
/// Squashes the piece flat, and lets it grow back to 0.9.
void ExtrusionAnim(Ref<JewelObj> piece);
/// A hint that rocks the piece in place.
void JewelSuggesttion(JewelObj& piece);
void JewelStopSuggesttion(JewelObj& piece);

/// How far a piece would spring back after a fall from `pos1` to `pos2`.
float GetSpringbackNum(GridPos pos1, GridPos pos2);

/// Whether the piece, or one above it in its column, is a blocker.
bool CheckUpObstacle(const JewelObj& piece);
/// The cells with an effect, and those with several layers under a piece; row by row from the bottom.
List<Ref<CellObj>> getListCellEffect();
List<Ref<CellObj>> getListNotEmpty();
/// The square of a random piece below `GameController::JewelStar`, or else the star's own.
GridPos posUnderStar();
/// Strikes the piece on one of `getListNotEmpty`.
void destroynotempty();
/// Lifts the effect of the four cells around the square.
void CellRemoveEffect(GridPos pos);
/// Puts a mouse on a random cell, whatever that holds.
void ShowMouse();

}  // namespace PieceExtras
