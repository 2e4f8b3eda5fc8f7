/*
 * Judges whether a request's headers leave the end of its body in doubt. One pass over them counts
 * lengths and codings and notes bad values; the verdict comes after the pass, so the order of the
 * headers does not matter.
 */
#include "server/Framing.h"

#include <microhttpd.h>
#include <strings.h>

#include <algorithm>
#include <cctype>

namespace server {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool isNumber(std::string_view text) {
    // Signs and lists such as "5, 5" fail, and at most 15 digits keep the number well within 64
    // bits.
    text = trimmed(text);
    return !text.empty() && text.size() <= 15 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool isChunked(std::string_view coding) {
    coding = trimmed(coding);
    // The size is tested first, so that the comparison stays within the view; "gzip, chunked"
    // fails here.
    return coding.size() == 7 && ::strncasecmp(coding.data(), "chunked", 7) == 0;
}

}  // namespace

bool framingInDoubt(MHD_Connection* connection, std::string_view version) {
    struct Count {
        int lengths = 0, codings = 0;
        bool bad = false;
    } count;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* into, MHD_ValueKind, const char* key, const char* value) {
            auto& count = *static_cast<Count*>(into);
            if (::strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
                ++count.lengths;
                count.bad |= !value || !isNumber(value);
            }
            if (::strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
                ++count.codings;
                count.bad |= !value || !isChunked(value);
            }
            return MHD_YES;
        },
        &count);
    const bool coded = count.codings > 0;
    // Two lengths are in doubt even when equal: "5" sent twice counts 2.
    return count.bad || count.lengths > 1 || count.codings > 1 || (count.lengths > 0 && coded) ||
           (coded && version == MHD_HTTP_VERSION_1_0);
}

}  // namespace server
