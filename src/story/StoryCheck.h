#pragma once

#include <filesystem>

class ContentReport;

/// Reads the story under a content folder as a player would meet it, and reports what would go wrong: a task that
/// never opens, furniture in a dusty room, a speaker who is not on stage. It is part of `orchard-content check`.
void checkStory(const std::filesystem::path& contentDir, ContentReport& report);
