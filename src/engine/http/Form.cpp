/*
 * Joins percent-encoded names and values into one text, such as `a=1&b=x%20y`.
 */
#include "engine/http/Form.h"

#include <memory>

#include "engine/http/Curl.h"

namespace http {

std::string Form::encoded() const {
    std::string text;
    for (const auto& [name, value] : fields_) text += (text.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    return text;
}

std::string escape(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text up to a zero byte, which a view
    // need not have.
    if (text.empty()) return "";
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl().curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl().curl_free);
    if (!escaped) fail("a text of {} bytes is too long to send", text.size());
    return escaped.get();
}

}  // namespace http
