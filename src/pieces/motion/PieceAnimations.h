#pragma once

#include "pieces/JewelObj.h"

/// A piece's short animations that the piece template offers and no rule of the game plays. The hint wobbles its
/// pieces by `JewelObj::SupportAnim` instead.
namespace PieceAnimations {

/// Only during play, and while a move exists.
void Bounce(JewelObj& piece);
/// After a moment, the piece inside takes the place of its cover's picture.
void ShowAnim(Ref<JewelObj> piece);
/// Squashes the piece flat, and lets it grow back to 0.9.
void ExtrusionAnim(Ref<JewelObj> piece);
/// A hint that rocks the piece in place.
void JewelSuggesttion(JewelObj& piece);
void JewelStopSuggesttion(JewelObj& piece);

}  // namespace PieceAnimations
