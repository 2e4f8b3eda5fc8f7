#pragma once

#include "content/Workshop.h"

namespace baking {

/// Writes the bundles and the version file into the baked folder's packaged/. The art must have been baked.
void packBundles(const Workshop& workshop, ContentReport& report);

}  // namespace baking
