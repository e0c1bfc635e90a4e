#pragma once
// Web addresses as the HTTP client takes them: a reference resolved against a base address,
// and the origin (scheme, host and port) that says where an address points.
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

class Url
{
public:
    Url() = delete;

    // reference (relative, or absolute and then used as it stands) resolved against the
    // absolute base address; none when either is not a valid URL.
    static std::optional<std::string> Resolve(std::string_view base, std::string_view reference);

    // "scheme://host:port" in lower case with the scheme's default port filled in; none for
    // text that is not an absolute URL with a host.
    static std::optional<std::string> Origin(std::string_view url);
};

} // namespace Platform
