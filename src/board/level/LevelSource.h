#pragma once

#include <filesystem>

#include "engine/assets/Bundle.h"

/// Where the texts of levels come from.
namespace LevelSource {

/// The bundle of the level set being played, unless another has been put in its place.
Bundle bundle();
/// The same for the set that a `Plat::Scene` names.
Bundle bundleOf(int levelSet);
/// For tools and tests: levels are read from `texts` until this is called with none.
void use(Bundle texts);
/// The files under a folder, named as the packer would name them.
Bundle fromFolder(const std::filesystem::path& folder);

}  // namespace LevelSource
