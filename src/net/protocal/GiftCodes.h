#pragma once

#include <string>

// Gift codes. Each is asked for one at a time and is freed by every outcome, a lost connection too; its goods are
// granted once on this device, however its answers are lost.
namespace Protocal {

void GetInputCDK(const std::string& cdk);
/// Asks again for the gift codes whose answers never came, as after a kill or an outage, and grants each once.
void RedeemAwaitedCode();

}  // namespace Protocal
