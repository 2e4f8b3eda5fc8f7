#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/Bundle.h"

class ContentReport;

/// The tables and dialogue scripts of a content folder. While it lives, the table loaders read those files.
class TableFiles {
public:
    explicit TableFiles(const std::filesystem::path& contentDir);
    ~TableFiles();
    TableFiles(const TableFiles&) = delete;

    const std::map<std::string, std::filesystem::path>& all() const { return files_; }
    /// Where the table is, or ought to be.
    std::filesystem::path pathOf(const std::string& table) const;

private:
    std::filesystem::path contentDir_;
    std::map<std::string, std::filesystem::path> files_;
    Bundle gameBundle_;
};

/// Loads every table and dialogue script under a content folder, and reports what is malformed and every id that names
/// nothing. It is part of `orchard-content check`.
void checkTables(const std::filesystem::path& contentDir, ContentReport& report);
