/*
 * Resolves the libcurl functions into a table of pointers that Get shares with the whole process.
 * Load does all the lookups at once, on the first call, and a failure there reaches that caller.
 */
#include "platform/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace Platform
{

namespace
{

CurlLibrary Load()
{
    const SharedLibrary loader("libcurl.so.4");
    CurlLibrary curl{};
    // The function is only looked up here, not called; initialising libcurl is left to the users
    // of the table.
    loader.Resolve(curl.global_init, "curl_global_init");
    loader.Resolve(curl.easy_strerror, "curl_easy_strerror");
    loader.Resolve(curl.easy_init, "curl_easy_init");
    loader.Resolve(curl.easy_cleanup, "curl_easy_cleanup");
    // This stays variadic, so arguments must have exactly the type the option expects: a long
    // option needs 1L, not 1.
    loader.Resolve(curl.easy_setopt, "curl_easy_setopt");
    loader.Resolve(curl.easy_getinfo, "curl_easy_getinfo");
    loader.Resolve(curl.multi_init, "curl_multi_init");
    loader.Resolve(curl.multi_cleanup, "curl_multi_cleanup");
    loader.Resolve(curl.multi_add_handle, "curl_multi_add_handle");
    loader.Resolve(curl.multi_remove_handle, "curl_multi_remove_handle");
    loader.Resolve(curl.multi_perform, "curl_multi_perform");
    loader.Resolve(curl.multi_info_read, "curl_multi_info_read");
    loader.Resolve(curl.multi_poll, "curl_multi_poll");
    loader.Resolve(curl.multi_wakeup, "curl_multi_wakeup");
    loader.Resolve(curl.url, "curl_url");
    loader.Resolve(curl.url_cleanup, "curl_url_cleanup");
    loader.Resolve(curl.url_set, "curl_url_set");
    loader.Resolve(curl.url_get, "curl_url_get");
    loader.Resolve(curl.free, "curl_free");
    return curl;
}

} // namespace

const CurlLibrary& CurlLibrary::Get()
{
    static const CurlLibrary s_library = Load();
    return s_library;
}

} // namespace Platform
