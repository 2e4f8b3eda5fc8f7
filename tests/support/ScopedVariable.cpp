/*
 * Sets or unsets an environment variable through one helper, which construction, later changes and
 * the restoring destructor share.
 */
#include "support/ScopedVariable.h"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

void put(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
    if (name == "TZ") tzset();
}

}  // namespace

ScopedVariable::ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
    // Copied before `set`, as the pointer from getenv may not outlive the change.
    if (const char* old = std::getenv(name_.c_str())) before_ = old;
    set(value);
}

ScopedVariable::~ScopedVariable() {
    put(name_, before_);
}

void ScopedVariable::set(const std::string& value) const {
    put(name_, value);
}
