#pragma once

#include <filesystem>
#include <functional>

#include "board/level/LevelFile.h"

class ContentReport;

/// Reads every level under content/levels, and hands those that parse to `check` with their own file.
/// The others are reported.
void forEachLevel(ContentReport& report,
                  const std::function<void(const LevelFile& level, const std::filesystem::path& file)>& check);
