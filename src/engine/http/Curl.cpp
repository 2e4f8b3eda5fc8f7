/*
 * Opens libcurl on the first call of `curl()` and hands every caller that one instance.
 */
#include "engine/http/Curl.h"

namespace http {
namespace {

const bool listed = SharedLibrary::list([] { curl(); });

}  // namespace

const CurlLibrary& curl() {
    static const CurlLibrary opened;
    return opened;
}

}  // namespace http
