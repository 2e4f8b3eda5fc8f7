#pragma once

#include <source_location>
#include <string>

/// The caller's place in the source, for trace output while debugging.
namespace LogUtils {

inline int GetLineNum(std::source_location caller = std::source_location::current()) {
    return static_cast<int>(caller.line());
}

inline std::string GetCurSourceFileName(std::source_location caller = std::source_location::current()) {
    return caller.file_name();
}

}  // namespace LogUtils
