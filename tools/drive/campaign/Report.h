#pragma once

#include <filesystem>

#include "drive/campaign/CampaignLevel.h"

/// docs/LEVELS.md and its plot, made from the levels' notes. Making them plays nothing.
namespace report {

/// The folder that holds LEVELS.md: docs/ beside the content sources.
std::filesystem::path docsFolder();

void write(const std::filesystem::path& docs, const List<CampaignLevel>& levels);
/// The files under `docs` that are not what `write` would make of these levels, by name.
List<std::string> staleFiles(const std::filesystem::path& docs, const List<CampaignLevel>& levels);

}  // namespace report

/// Remakes docs/LEVELS.md and its plot from the notes of every level.
void writeCampaignReport();
