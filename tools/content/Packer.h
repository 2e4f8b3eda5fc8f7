#pragma once

#include "content/Workshop.h"

namespace baking {

/// Writes the bundles and the version file into the baked folder's packaged/. The art must have been baked.
void packBundles(const Workshop& workshop, ContentReport& report);
/// Copies the packed bundles that an update can replace, and their version file, side by side into `folder`: what a
/// server publishes.
void copyRelease(const Workshop& workshop, const std::filesystem::path& folder);

}  // namespace baking
