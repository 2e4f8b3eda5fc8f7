#pragma once

#include <filesystem>

class ContentReport;

/// Loads every table and dialogue script under a content folder, and reports what is malformed and every id that names
/// nothing. It is part of `orchard-content check`.
void checkTables(const std::filesystem::path& contentDir, ContentReport& report);
