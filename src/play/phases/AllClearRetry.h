#pragma once

#include "engine/scene/Routine.h"

/// For a board that is to be emptied but has no move left: gathers it in the middle and deals it again as its level
/// file describes it. The steps stay as they are. The machine is off meanwhile.
Routine AllCleanRetry();
