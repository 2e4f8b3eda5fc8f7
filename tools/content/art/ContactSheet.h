#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baking {

struct LabelledPicture {
    std::string label;
    std::filesystem::path png;
};

/// Draws pictures in a grid with their labels, on a chequer that shows both pale and dark edges.
void writeContactSheet(const std::vector<LabelledPicture>& pictures, const std::filesystem::path& file);

}  // namespace baking
