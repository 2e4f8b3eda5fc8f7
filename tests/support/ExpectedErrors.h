#pragma once

#include <string>
#include <vector>

/// Any logged error fails the running test, unless one of these is alive to collect it.
class ExpectedErrors {
public:
    ExpectedErrors();
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};
