#pragma once

#include "engine/scene/Ref.h"

class JewelObj;

/// The marks that show a piece's power.
namespace PowerVisuals {

void InstantiateBoomEffect(Ref<JewelObj> item);
void InstantiateSmallBoomEffect(Ref<JewelObj> item);
/// HV: horizontal or vertical, by the piece's power.
void InstantiateHVEffect(Ref<JewelObj> item);
/// Gives an uncovered piece the material and the mark of its colour and power.
void dress(Ref<JewelObj> item);

}  // namespace PowerVisuals
