/*
 * Fetches URLs asynchronously over libcurl: one worker thread drives the transfers and calls each
 * completion. Get queues a Request; Run picks it up, Start prepares its easy handle, Launch sends
 * one hop, and Finish either completes it or hands it to Redirect, which launches the next hop.
 * Ownership moves with the unique_ptr along this path. The easy handles and m_active belong to the
 * worker thread, and other threads reach it through the mutex-guarded queues and flags, followed
 * by multi_wakeup.
 */
#include "platform/HttpClient.h"

#include "platform/CurlLibrary.h"
#include "platform/Url.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform
{

namespace
{

constexpr int cMaxRedirects = 5;
constexpr int cIdlePollMs = 1000;

// The static runs global_init once per process, even with several callers at the same time, and
// keeps its result, so after a failure each later Worker throws too.
void InitialiseCurlOnce()
{
    static const CURLcode result = CurlLibrary::Get().global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
        throw std::runtime_error(std::string("libcurl failed to start: ") +
                                 CurlLibrary::Get().easy_strerror(result));
}

HttpResponse CancelledResponse()
{
    HttpResponse response;
    response.outcome = HttpOutcome::Cancelled;
    response.error = "The request was cancelled";
    return response;
}

} // namespace

// libcurl holds raw pointers into this object (the write target and errorText), so it must stay at
// one address while its handle is in use.
struct HttpClient::Request
{
    Request(std::string requestUrl, std::size_t maxBody, Completion requestCompletion)
        : url(std::move(requestUrl)), maxBodyBytes(maxBody), completion(std::move(requestCompletion))
    {
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    // The handle must have left the multi handle by now; Finish and CancelActive remove it before
    // the request is destroyed.
    ~Request()
    {
        if (easy != nullptr)
            CurlLibrary::Get().easy_cleanup(easy);
    }

    void Complete(HttpResponse response)
    {
        if (auto done = std::exchange(completion, nullptr))
            done(std::move(response));
    }

    // Ends the transfer (the write error) once the body would pass its cap.
    static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData)
    {
        auto* request = static_cast<Request*>(userData);
        const std::size_t bytes = size * count;
        // body never exceeds the cap, so the subtraction cannot wrap, while adding the sizes
        // could. With a cap of 1000 and 900 bytes held, a chunk of 100 is stored and one of 101
        // ends the transfer.
        if (bytes > request->maxBodyBytes - request->body.size())
        {
            request->overCap = true;
            return 0;
        }
        request->body.insert(request->body.end(), reinterpret_cast<const std::uint8_t*>(data),
                             reinterpret_cast<const std::uint8_t*>(data) + bytes);
        return bytes;
    }

    std::string url; // where the current hop goes
    // Taken from the first URL and kept through the redirects, so a chain cannot leave it step by
    // step.
    std::optional<std::string> origin;
    std::size_t maxBodyBytes;
    Completion completion;
    CURL* easy = nullptr;
    std::vector<std::uint8_t> body;
    bool overCap = false;
    int redirects = 0;
    std::chrono::steady_clock::time_point deadline;
    char errorText[CURL_ERROR_SIZE] = {};
};

class HttpClient::Worker
{
public:
    explicit Worker(std::chrono::milliseconds timeout) : m_timeout(timeout)
    {
        InitialiseCurlOnce();
        m_multi = CurlLibrary::Get().multi_init();
        if (m_multi == nullptr)
            throw std::runtime_error("libcurl could not make a request set");
        // The thread starts last, because Run uses m_multi without a lock.
        m_thread = std::thread([this] { Run(); });
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Waits for the worker, which first completes what is left as cancelled. It must not run
    // inside a completion, where the thread would join itself.
    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        CurlLibrary::Get().multi_wakeup(m_multi);
        m_thread.join();
        CurlLibrary::Get().multi_cleanup(m_multi);
    }

    void Add(std::unique_ptr<Request> request)
    {
        {
            std::lock_guard lock(m_mutex);
            m_incoming.push_back(std::move(request));
        }
        CurlLibrary::Get().multi_wakeup(m_multi);
    }

    // Cancels what was added up to now: with A running and B queued, both are cancelled, while C
    // added just afterwards still runs. The completions are called later by the worker, not here.
    void CancelAll()
    {
        {
            std::lock_guard lock(m_mutex);
            m_cancelActive = true;
            for (auto& request : m_incoming)
                m_cancelled.push_back(std::move(request));
            m_incoming.clear();
        }
        CurlLibrary::Get().multi_wakeup(m_multi);
    }

private:
    void Run()
    {
        while (true)
        {
            std::vector<std::unique_ptr<Request>> incoming;
            std::vector<std::unique_ptr<Request>> cancelled;
            bool cancelActive = false;
            bool stopping = false;
            {
                // Everything shared is taken in one step and handled without the mutex, so a
                // completion may call Get or CancelPendingRequests without a deadlock.
                std::lock_guard lock(m_mutex);
                incoming.swap(m_incoming);
                cancelled.swap(m_cancelled);
                cancelActive = std::exchange(m_cancelActive, false);
                stopping = m_stopping;
            }
            if (cancelActive || stopping)
                CancelActive();
            for (auto& request : cancelled)
                request->Complete(CancelledResponse());
            if (stopping)
            {
                for (auto& request : incoming)
                    request->Complete(CancelledResponse());
                return;
            }
            for (auto& request : incoming)
                Start(std::move(request));

            int running = 0;
            CurlLibrary::Get().multi_perform(m_multi, &running);
            int left = 0;
            while (CURLMsg* message = CurlLibrary::Get().multi_info_read(m_multi, &left))
            {
                // Finish removes the handle, which invalidates message, so its values are passed
                // on by copy.
                if (message->msg == CURLMSG_DONE)
                    Finish(message->easy_handle, message->data.result);
            }
            // Sleeps until there is socket activity, a libcurl timer, a wakeup or the limit of
            // 1000 ms. A wakeup sent before the call still ends it, so a request queued in the
            // meantime does not wait.
            CurlLibrary::Get().multi_poll(m_multi, nullptr, 0, cIdlePollMs, nullptr);
        }
    }

    void Start(std::unique_ptr<Request> request)
    {
        CURL* easy = CurlLibrary::Get().easy_init();
        if (easy == nullptr)
        {
            HttpResponse response;
            response.error = "libcurl could not make a request";
            request->Complete(std::move(response));
            return;
        }
        request->easy = easy;
        request->origin = Url::Origin(request->url);
        // One deadline covers all hops. With a time-out of 10 s and a first hop of 7 s, the
        // redirect gets 3 s; time spent in the queue does not count.
        request->deadline = std::chrono::steady_clock::now() + m_timeout;
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, where their target can be checked.
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals, which affect the whole process and not just this
        // thread.
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Request::AppendBody);
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorText);
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_PRIVATE, request.get());
        Launch(std::move(request));
    }

    // Starts the current hop of the request with what is left of its time.
    void Launch(std::unique_ptr<Request> request)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            request->deadline - std::chrono::steady_clock::now());
        // libcurl reads a time-out of 0 as no limit, so a remainder cut down to 0 ms has to end
        // here.
        if (left.count() <= 0)
        {
            HttpResponse response;
            response.outcome = HttpOutcome::TimedOut;
            response.error = "No complete answer within the time-out";
            request->Complete(std::move(response));
            return;
        }
        CURL* easy = request->easy;
        request->body.clear();
        request->errorText[0] = '\0';
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        CurlLibrary::Get().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        if (CurlLibrary::Get().multi_add_handle(m_multi, easy) != CURLM_OK)
        {
            HttpResponse response;
            response.error = "libcurl could not start the request";
            request->Complete(std::move(response));
            return;
        }
        m_active.emplace(easy, std::move(request));
    }

    void Finish(CURL* easy, CURLcode result)
    {
        const auto found = m_active.find(easy);
        if (found == m_active.end())
            return;
        std::unique_ptr<Request> request = std::move(found->second);
        m_active.erase(found);
        CurlLibrary::Get().multi_remove_handle(m_multi, easy);

        HttpResponse response;
        CurlLibrary::Get().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        // Checked first, because libcurl reports the stop from AppendBody as a plain write error.
        if (request->overCap)
        {
            response.outcome = HttpOutcome::Refused;
            response.error = "The answer from " + request->url + " is larger than its limit of " +
                             std::to_string(request->maxBodyBytes) + " bytes";
        }
        else if (result == CURLE_OK)
        {
            char* target = nullptr;
            CurlLibrary::Get().easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
            // A 3xx answer without a target, such as 304, falls through to HttpError. Redirect
            // takes the target as its own string, since the pointer belongs to the easy handle,
            // which the next hop reuses.
            if (response.statusCode >= 300 && response.statusCode <= 399 && target != nullptr)
            {
                Redirect(std::move(request), target);
                return;
            }
            if (response.statusCode >= 200 && response.statusCode <= 299)
            {
                response.outcome = HttpOutcome::Ok;
                response.body = std::move(request->body);
            }
            else
            {
                response.outcome = HttpOutcome::HttpError;
                response.error =
                    "Response status code does not indicate success: " + std::to_string(response.statusCode);
            }
        }
        else
        {
            response.outcome =
                result == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::NetworkError;
            response.error =
                request->errorText[0] != '\0' ? request->errorText : CurlLibrary::Get().easy_strerror(result);
        }
        request->Complete(std::move(response));
    }

    void Redirect(std::unique_ptr<Request> request, std::string target)
    {
        HttpResponse response;
        // The first test is needed because two empty origins would compare equal and let the
        // redirect through.
        if (!request->origin || Url::Origin(target) != request->origin)
        {
            response.outcome = HttpOutcome::Refused;
            response.error = "Refused the redirect from " + request->url + " to " + target + ": it leaves " +
                             request->origin.value_or(request->url);
        }
        else if (++request->redirects > cMaxRedirects)
        {
            // Five redirects are followed; the sixth raises the count to 6 and ends here.
            response.error = "More than " + std::to_string(cMaxRedirects) + " redirects from " + request->url;
        }
        else
        {
            request->url = std::move(target);
            Launch(std::move(request));
            return;
        }
        request->Complete(std::move(response));
    }

    void CancelActive()
    {
        auto active = std::move(m_active);
        m_active.clear();
        for (auto& [easy, request] : active)
        {
            CurlLibrary::Get().multi_remove_handle(m_multi, easy);
            request->Complete(CancelledResponse());
        }
    }

    const std::chrono::milliseconds m_timeout;
    CURLM* m_multi = nullptr;
    std::map<CURL*, std::unique_ptr<Request>> m_active; // worker thread only

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Request>> m_incoming;
    std::vector<std::unique_ptr<Request>> m_cancelled;
    bool m_cancelActive = false;
    bool m_stopping = false;

    std::thread m_thread;
};

HttpClient::HttpClient(std::chrono::milliseconds timeout) : m_timeout(timeout)
{
}

// Defined here, where Worker is a complete type. Destroying the worker cancels the outstanding
// requests and joins its thread.
HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string url, std::size_t maxBodyBytes, Completion completion)
{
    auto request = std::make_unique<Request>(std::move(url), maxBodyBytes, std::move(completion));
    // The lock lets simultaneous first callers share one worker. If its constructor throws, Get
    // passes the exception on, the completion is not called and the next Get tries again.
    std::lock_guard lock(m_workerMutex);
    // libcurl (and the TLS library under it) starts with the first request, not with the program.
    if (!m_worker)
        m_worker = std::make_unique<Worker>(m_timeout);
    m_worker->Add(std::move(request));
}

void HttpClient::CancelPendingRequests()
{
    std::lock_guard lock(m_workerMutex);
    if (m_worker)
        m_worker->CancelAll();
}

} // namespace Platform
