#pragma once
// libcurl, loaded on first use: the program starts without it (and the TLS, SSH, LDAP and
// Kerberos libraries it pulls in), since it is needed only to reach the firmware server.
// Throws std::runtime_error when the library cannot be loaded.
#include <curl/curl.h>

namespace Platform
{

struct CurlLibrary
{
    static const CurlLibrary& Get();

    CURLcode (*global_init)(long flags);
    const char* (*easy_strerror)(CURLcode code);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL* easy);
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM* multi);
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready);
    CURLMcode (*multi_wakeup)(CURLM* multi);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU* handle);
    CURLUcode (*url_set)(CURLU* handle, CURLUPart part, const char* content, unsigned int flags);
    CURLUcode (*url_get)(const CURLU* handle, CURLUPart part, char** content, unsigned int flags);
    void (*free)(void* pointer);
};

} // namespace Platform
