#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/List.h"

/// One kind of input that comes from outside the program. A static one of these registers itself.
/// Any input may be refused with an `Error`, thrown or logged; none may crash or hang. A process uses one target.
class FuzzTarget {
public:
    using Seeds = std::function<List<std::string>()>;
    using Take = std::function<void(const std::string&)>;

    FuzzTarget(const std::string& name, Seeds makeSeeds, Take take);

    /// Throws, naming them all, if there is no such target.
    static const FuzzTarget& named(const std::string& name);
    /// False if the input was refused.
    bool feed(const std::string& input) const;

    /// Sound inputs, made from the game's own content.
    const Seeds seeds;

private:
    Take take_;
};

/// Many inputs have a first line that says what the rest is.
struct HeadedInput {
    explicit HeadedInput(std::string_view input);

    std::string head, body;
};
