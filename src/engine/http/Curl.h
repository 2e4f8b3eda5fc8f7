#pragma once

// Its checks of option types would call the functions by their names, which the program does not link.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "engine/base/SharedLibrary.h"

namespace http {

struct CurlLibrary {
    SharedLibrary library{"libcurl.so.4"};
    LIBRARY_FUNCTION(curl_easy_cleanup);
    LIBRARY_FUNCTION(curl_easy_escape);
    LIBRARY_FUNCTION(curl_easy_getinfo);
    LIBRARY_FUNCTION(curl_easy_init);
    LIBRARY_FUNCTION(curl_easy_perform);
    LIBRARY_FUNCTION(curl_easy_setopt);
    LIBRARY_FUNCTION(curl_easy_strerror);
    LIBRARY_FUNCTION(curl_free);
    LIBRARY_FUNCTION(curl_global_init);
    LIBRARY_FUNCTION(curl_multi_add_handle);
    LIBRARY_FUNCTION(curl_multi_info_read);
    LIBRARY_FUNCTION(curl_multi_init);
    LIBRARY_FUNCTION(curl_multi_perform);
    LIBRARY_FUNCTION(curl_multi_poll);
    LIBRARY_FUNCTION(curl_multi_remove_handle);
    LIBRARY_FUNCTION(curl_slist_append);
    LIBRARY_FUNCTION(curl_slist_free_all);
};

const CurlLibrary& curl();

}  // namespace http
