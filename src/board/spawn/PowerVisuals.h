#pragma once

#include "engine/scene/Ref.h"

class JewelObj;
class Material;
struct Jewel;
struct MaterialsPool;

/// The marks that show a piece's power.
namespace PowerVisuals {

void InstantiateBoomEffect(Ref<JewelObj> item);
void InstantiateSmallBoomEffect(Ref<JewelObj> item);
/// HV: horizontal or vertical, by the piece's power.
void InstantiateHVEffect(Ref<JewelObj> item);
/// What a piece of that record looks like on the board, without its cover's inside or its power's mark.
Material lookOf(const Jewel& jewel, const MaterialsPool& pool);
/// Gives a piece the materials of its record, and the mark of its power in place of any other.
void dress(Ref<JewelObj> item);

}  // namespace PowerVisuals
