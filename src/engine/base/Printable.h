#pragma once

#include <string>
#include <string_view>

namespace logs {

/// Text from outside, such as a peer's or a server's, as it may go into one line of a log: its control characters,
/// which a terminal would obey (a window title, a cleared screen, a line written over, a line of its own that passes
/// for another entry), written as escapes, tabs alone kept; and cut after some 4,000 bytes, at the start of a
/// character, with "…", keeping its head, which says what happened.
std::string printable(std::string_view text);

}  // namespace logs
