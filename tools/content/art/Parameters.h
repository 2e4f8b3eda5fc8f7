#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace baking {

/// The named values that a drawing can mention in braces. A value may itself hold braces.
class Parameters {
public:
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    bool has(const std::string& name) const { return values_.contains(name); }

    /// Replaces each `{name}` and `{arithmetic}`.
    std::string fill(std::string_view text) const { return fill(text, 0); }
    /// The value of an `if` attribute.
    bool holds(std::string_view condition) const;
    /// One copy for each value of an `each` attribute; a single copy if it is empty.
    std::vector<Parameters> repeated(std::string_view each) const;

private:
    class Arithmetic;
    std::string fill(std::string_view text, int depth) const;
    std::string valueOf(const std::string& name, int depth) const;

    std::map<std::string, std::string> values_;
};

}  // namespace baking
