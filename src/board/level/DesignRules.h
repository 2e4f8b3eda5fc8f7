#pragma once

#include <string>

#include "engine/base/List.h"

class ContentReport;
struct LevelFile;

/// The rules for goals, colours, piece codes and plates: what the reader accepts, but play cannot make good.
namespace DesignRules {

/// The step budget of every level of the campaign.
inline constexpr int fewestSteps = 15, mostSteps = 40;

/// One message for each breach, naming the board and, where there is one, the square.
List<std::string> faultsOf(const LevelFile& level);

/// Those of every level of the content, and every board that two levels share.
void checkAll(ContentReport& report);

}  // namespace DesignRules
