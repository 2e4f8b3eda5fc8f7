#pragma once

#include <functional>
#include <map>
#include <string>

#include "drive/Arguments.h"
#include "drive/Driver.h"

/// Something the driver knows by the first word of its usage. It registers itself, in any source file of this folder.
template <class Action>
class Registered {
public:
    Registered(std::string usageText, std::string helpText, Action action)
        : usage(std::move(usageText)), help(std::move(helpText)), run(std::move(action)) {
        if (!all().emplace(usage.substr(0, usage.find(' ')), this).second) fail("\"{}\" is defined twice", usage);
    }

    static std::map<std::string, const Registered*>& all() {
        static std::map<std::string, const Registered*> entries;
        return entries;
    }
    /// Null for none.
    static const Registered* find(const std::string& name) {
        const auto entry = all().find(name);
        return entry == all().end() ? nullptr : entry->second;
    }

    const std::string usage, help;
    const Action run;
};

/// One line of a script. It throws if it cannot be done.
///
///     const DriverCommand settle("settle", "waits for a still board", [](Driver& game, const Arguments&) {
///         game.waitUntil(isBoardStill, "a still board");
///     });
using DriverCommand = Registered<std::function<void(Driver&, const Arguments&)>>;

/// Takes the place of a script on the command line. It makes its own `Driver`, and throws to fail.
using DriverMode = Registered<std::function<void(const DriverOptions&, const Arguments&)>>;
