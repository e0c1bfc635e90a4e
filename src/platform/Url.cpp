/*
 * Does its URL work in libcurl's URL API, reached through CurlLibrary. Resolve and Origin each
 * load text into a fresh handle, then read the result back with Part. The deleters release handles
 * and texts on every return path, and a libcurl failure comes back as an empty optional.
 */
#include "platform/Url.h"

#include "platform/CurlLibrary.h"

#include <memory>

namespace Platform
{

namespace
{

struct UrlHandleDeleter
{
    void operator()(CURLU* handle) const { CurlLibrary::Get().url_cleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

struct CurlTextDeleter
{
    void operator()(char* text) const { CurlLibrary::Get().free(text); }
};

// A part that the URL lacks is reported by libcurl as an error code, so it too gives nullopt.
std::optional<std::string> Part(CURLU* handle, CURLUPart part, unsigned int flags)
{
    char* raw = nullptr;
    if (CurlLibrary::Get().url_get(handle, part, &raw, flags) != CURLUE_OK)
        return std::nullopt;
    // libcurl allocated the text, so it must go back through libcurl's own free; the guard also
    // covers a throw while the string is copied.
    const std::unique_ptr<char, CurlTextDeleter> text(raw);
    return std::string(text.get());
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string ToLower(std::string text)
{
    for (char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

} // namespace

std::optional<std::string> Url::Resolve(std::string_view base, std::string_view reference)
{
    const UrlHandle handle(CurlLibrary::Get().url());
    if (!handle)
        return std::nullopt;
    // A string_view need not end in a zero byte, which the C interface requires, hence the copies.
    const std::string baseText(base);
    const std::string referenceText(reference);
    if (CurlLibrary::Get().url_set(handle.get(), CURLUPART_URL, baseText.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    // With a base in the handle, a relative reference is resolved against it.
    if (CurlLibrary::Get().url_set(handle.get(), CURLUPART_URL, referenceText.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return Part(handle.get(), CURLUPART_URL, 0);
}

std::optional<std::string> Url::Origin(std::string_view url)
{
    const UrlHandle handle(CurlLibrary::Get().url());
    if (!handle)
        return std::nullopt;
    const std::string text(url);
    if (CurlLibrary::Get().url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto scheme = Part(handle.get(), CURLUPART_SCHEME, 0);
    const auto host = Part(handle.get(), CURLUPART_HOST, 0);
    const auto port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || host->empty())
        return std::nullopt;
    return ToLower(*scheme) + "://" + ToLower(*host) + ":" + port.value_or("");
}

} // namespace Platform
