/*
 * Keeps a registry of fuzz targets by name, which each target enters from its own constructor, and
 * runs single inputs through them, turning a thrown `Error` into a plain refusal while other
 * exceptions pass through.
 */
#include "fuzz/FuzzTarget.h"

#include <map>

#include "engine/base/Text.h"

namespace {

// A static inside a function is created on first use, so targets in other files can register
// during static initialization in whatever order they are built.
std::map<std::string, const FuzzTarget*>& targets() {
    static std::map<std::string, const FuzzTarget*> all;
    return all;
}

}  // namespace

FuzzTarget::FuzzTarget(const std::string& name, Seeds makeSeeds, Take take)
    : seeds(std::move(makeSeeds)), take_(std::move(take)) {
    targets()[name] = this;
}

const FuzzTarget& FuzzTarget::named(const std::string& name) {
    if (targets().contains(name)) return *targets().at(name);
    List<std::string> names;
    for (const auto& [known, target] : targets()) names.add(known);
    fail("\"{}\" is none of the fuzz targets: {}", name, join(names, ", "));
}

bool FuzzTarget::feed(const std::string& input) const {
    try {
        take_(input);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// "Room\nabc" gives the head "Room" and the body "abc", from position 5. Without a line feed the
// head is everything, and the minimum keeps the start at the input's end, where `substr` gives an
// empty body instead of throwing. The body relies on `head` being declared, and so initialized,
// first.
HeadedInput::HeadedInput(std::string_view input)
    : head(input.substr(0, input.find('\n'))), body(input.substr(std::min(input.size(), head.size() + 1))) {}
