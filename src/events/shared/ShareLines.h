#pragma once

#include <optional>
#include <string>
#include <string_view>

/// One share text: what the chat shows as the link's title, and the line beneath it.
struct ShareLine {
    std::string title;
    std::string description;
};

namespace ShareLines {

/// A line of `text` drawn at random among those that hold a tab; none when no line does. The title is what comes
/// before the first tab, the description what follows it up to the next.
std::optional<ShareLine> pick(std::string_view text);

/// The same over the configuration text `asset` ("JiubaShare", "PintuShare", "FriendsShare"). A missing text or one
/// without a usable line is logged as a warning that names it.
std::optional<ShareLine> pickFrom(std::string_view asset);

}  // namespace ShareLines
