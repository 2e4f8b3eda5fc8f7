#pragma once

#include "pieces/JewelObj.h"

namespace Foam {

/// One of the foams, drawn at random, grows into a plain piece beside it, if any can.
void FoamAdd(Pieces foams);

}  // namespace Foam
