#pragma once

#include <fmt/core.h>

#include <stdexcept>

/// A fault that ends the running callback or routine. The engine logs it, and the frame goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

[[noreturn]] void failIndex(long index, long size);
