#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. A failure throws an error that names the file.
namespace files {

std::string read(const std::filesystem::path& file);

/// Makes the folder if need be. Readers, also in other processes, see the old file or the new one and never a part.
void write(const std::filesystem::path& file, std::string_view bytes);

/// Every file at any depth, sorted, without hidden ones. `extension` includes its dot. Empty for a missing folder.
std::vector<std::filesystem::path> under(const std::filesystem::path& folder, std::string_view extension = {});

/// A path beside `file` that no other thread or process will choose.
std::filesystem::path temporaryBeside(const std::filesystem::path& file);

/// The line, counted from 1, that holds a byte of a text.
int lineAt(std::string_view text, std::size_t offset);

}  // namespace files
