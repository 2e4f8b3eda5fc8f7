#pragma once

#include <string>

// Gift codes. Each is asked for one at a time and is freed by every outcome, a lost connection too. A code goes under
// a claim name kept in the save until its answer settles it: its goods are granted once, however its answers are
// lost, and a code that the player has redeemed elsewhere is refused as redeemed here and grants nothing.
namespace Protocal {

void GetInputCDK(const std::string& cdk);
/// Asks again, under their names, for the gift codes whose answers never came, as after a kill or an outage, and
/// grants each once.
void RedeemAwaitedCode();

}  // namespace Protocal
