#pragma once

#include "pieces/JewelObj.h"

/// Qiqiu: the balloons, which rise one square after each move and escape at the top.
namespace Balloons {

/// Lets them rise one after the other, in the order given. Play is held until the last has arrived or escaped.
void riseAll(Pieces balloons);

}  // namespace Balloons
