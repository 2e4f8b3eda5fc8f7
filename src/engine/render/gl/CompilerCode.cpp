#include "engine/render/gl/CompilerCode.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

/// A third of a second at sixty frames a second. A compile between two releases maps in only what it runs.
constexpr int framesBetweenReleases = 20;

struct CodeRange {
    std::uintptr_t start = 0, end = 0;
};

/// The compiler library's executable mappings that hold none but the file's own pages: dropping pages of any other
/// mapping could throw away what the process wrote there.
std::vector<CodeRange> findCompilerCode() {
    std::vector<CodeRange> ranges;
    std::ifstream maps("/proc/self/smaps");
    std::optional<CodeRange> candidate;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t dash = line.find('-'), space = line.find(' ');
        if (dash != std::string::npos && dash < space && line.find(':') > space) {
            candidate.reset();
            if (line.compare(space, 6, " r-xp ") == 0 && line.find("/libLLVM") != std::string::npos)
                candidate = CodeRange{std::stoull(line.substr(0, dash), nullptr, 16),
                                      std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16)};
        } else if (candidate && line.starts_with("Anonymous:")) {
            if (std::stoull(line.substr(line.find_first_of("0123456789"))) == 0) ranges.push_back(*candidate);
            candidate.reset();
        }
    }
    return ranges;
}

}  // namespace

void releaseCompilerCode() {
    static int frames = 0;
    if (++frames % framesBetweenReleases != 0) return;
    // Found once: the library stays loaded with the context, which lasts as long as the process.
    static std::vector<CodeRange> code = findCompilerCode();
    for (const CodeRange& range : code)
        if (madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED) != 0) {
            logs::warn("the shader compiler's code stays resident: {}", std::strerror(errno));
            code.clear();
            return;
        }
}
