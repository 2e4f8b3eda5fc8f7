/*
 * Sets up a libcurl handle for one transfer and reads its outcome back. While the transfer runs,
 * libcurl hands the body through `receive` to `onBody`; afterwards `status`, `contentLength` and
 * `problem` question the same handle. libcurl holds a pointer to the connection, which must
 * therefore outlive the transfer.
 */
#include "engine/http/Transfer.h"

#include "engine/base/Error.h"

namespace http {
namespace {

constexpr int firstErrorStatus = 300;
constexpr long mostRedirects = 5;

// Returning less than `size` makes libcurl abort, which is how `onBody` ends a transfer; without
// one the body is dropped.
std::size_t receive(char* bytes, std::size_t, std::size_t size, void* connection) {
    const auto& onBody = static_cast<Connection*>(connection)->onBody;
    return !onBody || onBody({bytes, size}) ? size : 0;
}

}  // namespace

Connection::Connection(const std::string& url) : handle_(curl().curl_easy_init()) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, this);
    // An empty proxy also overrides one named in the environment.
    if (isLoopback(url)) set(CURLOPT_PROXY, "");
}

int Connection::status() const {
    long status = 0;
    curl().curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::int64_t Connection::contentLength() const {
    curl_off_t length = -1;
    curl().curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

std::string Connection::problem(CURLcode result) const {
    // libcurl counts a delivered 404 as success, so the status is looked at first.
    if (status() >= firstErrorStatus) return fmt::format("HTTP status {}", status());
    return result == CURLE_OK ? "" : curl().curl_easy_strerror(result);
}

bool isLoopback(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::string_view rest = url.substr(scheme + 3);
    const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
    return host == "127.0.0.1" || host == "localhost" || rest.starts_with("[::1]");
}

}  // namespace http
