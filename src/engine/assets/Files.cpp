/*
 * Reads, writes and lists files, with failures thrown as errors. Writing goes through a draft
 * whose name starts with a dot, so a listing skips any that is left behind.
 */
#include "engine/assets/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "engine/base/Error.h"

namespace fs = std::filesystem;

namespace files {

std::string read(const fs::path& file) {
    std::error_code failure;
    const auto size = fs::file_size(file, failure);
    if (failure) fail("cannot read {}: {}", file.string(), failure.message());
    std::string bytes(size, '\0');
    // Fails too if the file has become shorter since its size was taken.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) fail("cannot read {}", file.string());
    return bytes;
}

void write(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // In the same folder, so the rename stays within one file system and replaces the old file in
    // one step.
    const fs::path draft = temporaryBeside(file);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), bytes.size());
    // Closed before the test below, because buffered bytes may fail to be written only now.
    stream.close();
    std::error_code failure;
    if (stream) fs::rename(draft, file, failure);
    if (!stream || failure) {
        fs::remove(draft, failure);
        fail("cannot write {}", file.string());
    }
}

std::vector<fs::path> under(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().native().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) found.push_back(file);
    }
    std::sort(found.begin(), found.end());
    return found;
}

fs::path temporaryBeside(const fs::path& file) {
    static std::atomic<int> count;
    // The process id tells processes apart and the atomic count tells calls apart, across threads
    // too.
    return file.parent_path() / fmt::format(".{}-{}-{}", getpid(), ++count, file.filename().string());
}

int lineAt(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

}  // namespace files
