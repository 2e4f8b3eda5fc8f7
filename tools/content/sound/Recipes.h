#pragma once

#include "content/Workshop.h"

namespace baking {

/// How one clip is made: from layers of sox effects, or from a tune.
struct SoundRecipe {
    /// The clip's path, and any further ones for the same sound.
    std::vector<std::string> paths;
    Origin origin;

    /// Each is a chain of sox effects that starts from nothing. They are mixed.
    std::vector<std::vector<std::string>> layers;
    /// In ABC notation.
    std::string tune;
    /// Sox effects for the whole.
    std::vector<std::string> finish;
    /// The loudest sample, in decibels.
    double peak = -6;
    bool loops = false;
};

/// The recipes of every .sounds and .abc file under a folder.
std::vector<SoundRecipe> readSoundRecipes(const std::filesystem::path& folder, ContentReport& report);

}  // namespace baking
