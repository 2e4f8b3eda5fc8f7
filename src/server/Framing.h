#pragma once

#include <string_view>

struct MHD_Connection;

namespace server {

/// Whether two readers could find the end of a request's body in different places, as a proxy in front and this
/// server might: two lengths, one that is no number, a length beside chunks, chunks named twice or beside another
/// coding, or chunks in a version of HTTP that has none. Such a request is refused and its connection closed, so that
/// nothing after it is read as a request of its own.
bool framingInDoubt(MHD_Connection* connection, std::string_view version);

}  // namespace server
