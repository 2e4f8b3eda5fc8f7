#pragma once

#include <memory>

#include "pieces/JewelObj.h"

/// What is seen and heard of a colour or six clear until it strikes. Pieces that have gone meanwhile are passed by.
namespace ColourBeams {

/// The markers that one clear has put on its pieces.
using Markers = std::shared_ptr<List<Ref<Object>>>;

/// The colour or six piece swells, glows and spins up.
void DestroyTypeBegin(Ref<JewelObj> jewel);
void DestroySixTypeBegin(Ref<JewelObj> jewel);
/// After `fTime`, a beam from `jewel` to `selector`. If that has a power, it takes the look of it when the beam lands.
void DestroyTypeSelectLV1(float fTime, Markers CoverList, Ref<JewelObj> selector, Ref<JewelObj> jewel);
/// A six clear's second beam, from `_pos` to an extra piece.
void DestroyTypeSelectLV2(float fTime, Markers CoverList, Ref<JewelObj> selector, Vec2 _pos);

}  // namespace ColourBeams
