#pragma once

#include "engine/scene/Ref.h"

class JewelObj;

/// The marks that show a piece's power.
namespace PowerVisuals {

void InstantiateBoomEffect(Ref<JewelObj> item);
void InstantiateSmallBoomEffect(Ref<JewelObj> item);
/// HV: horizontal or vertical, by the piece's power.
void InstantiateHVEffect(Ref<JewelObj> item);
/// Gives a piece the materials of its record, and the mark of its power in place of any other.
void dress(Ref<JewelObj> item);

}  // namespace PowerVisuals
