#pragma once

#include <optional>
#include <string>

/// An environment variable set for the length of a test, then put back as it was (unset if it was unset), so that
/// the tests after it see the environment that the binary started with. A change of TZ is taken up at once.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    void set(const std::string& value) const;

private:
    std::string name_;
    std::optional<std::string> before_;
};
