#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/List.h"

/// The application around the game, which owns login, payment, sharing, adverts and the clipboard.
/// The game calls it through `VelloqSDkCtrl`, and it answers through `host::answer`.
class Host {
public:
    using Value = std::variant<std::string, int, std::int64_t, float>;
    using Arguments = List<Value>;
    /// A method's result as a text, which is empty if it has none. Nothing if the host lacks the method.
    using Result = std::optional<std::string>;

    virtual ~Host() = default;
    virtual Result call(const std::string& method, const Arguments& arguments) = 0;
};

namespace host {

/// Null leaves the game without a host, in which every method is missing.
void connect(Host* host);
/// Never throws: a call that fails counts as a missing method.
Host::Result call(const std::string& method, const Host::Arguments& arguments = {});

/// Has the game's callback of that name run between frames. Throws if there is none.
void answer(const std::string& callback, std::string text = "");

}  // namespace host
