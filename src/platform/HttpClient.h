#pragma once
// The HTTP client over libcurl: one worker thread drives all requests of the client. Redirects
// are followed by the client itself, at most 5 and only within the request's own origin (so
// never from https to http); one that leaves it, or a body over the request's cap, ends the
// request as Refused. The time-out covers the request with its redirects. Certificates are
// verified. The worker starts with the first request. Completions run on the worker thread; a
// completion must not destroy the client.
#include "platform/IHttpClient.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform
{

class HttpClient final : public IHttpClient
{
public:
    explicit HttpClient(std::chrono::milliseconds timeout);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Cancels what is still pending and waits for the worker.
    ~HttpClient() override;

    void Get(std::string url, std::size_t maxBodyBytes, Completion completion) override;
    void CancelPendingRequests() override;

private:
    struct Request;
    class Worker;

    const std::chrono::milliseconds m_timeout;
    std::mutex m_workerMutex;
    std::unique_ptr<Worker> m_worker; // made by the first request
};

} // namespace Platform
