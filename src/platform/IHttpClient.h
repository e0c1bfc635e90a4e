#pragma once
// An HTTP client with a per-request time-out and cancellation of pending requests: the
// product directory and firmware images are fetched through it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform
{

enum class HttpOutcome
{
    Ok,           // a 2xx response; body holds it
    HttpError,    // a response with another status code
    NetworkError, // no response: refused, unreachable, bad address, TLS failure, ...
    TimedOut,     // no complete response within the time-out
    Cancelled,    // CancelPendingRequests (or the client going away) ended it
    Refused,      // the client would not go on: a redirect off the request's origin, a body over its cap
};

struct HttpResponse
{
    HttpOutcome outcome = HttpOutcome::NetworkError;
    long statusCode = 0; // when a response arrived
    std::vector<std::uint8_t> body;
    std::string error; // why it failed, for a log line

    bool IsSuccess() const { return outcome == HttpOutcome::Ok; }
};

class IHttpClient
{
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpClient() = default;

    // Starts a GET of an absolute http or https URL and returns at once. A redirect is followed
    // only to the same scheme, host and port as url; a body longer than maxBodyBytes ends the
    // request. completion runs exactly once, on a worker thread of the client, for success and
    // failure alike.
    virtual void Get(std::string url, std::size_t maxBodyBytes, Completion completion) = 0;

    // Ends every request started before this call; each completes with Cancelled.
    virtual void CancelPendingRequests() = 0;
};

} // namespace Platform
