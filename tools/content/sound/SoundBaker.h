#pragma once

#include "content/Workshop.h"

namespace baking {

/// Turns sound/ into clips and the sound index. A faulty recipe is reported and left out; the rest is baked.
void bakeSounds(const Workshop& workshop, ContentReport& report);

}  // namespace baking
