/*
 * Reads the product directory from a web folder into the product rows, retries on a timer until
 * that succeeds, and then downloads firmware images from the same origin. FetchProductInfos starts
 * the cycle; each answer goes from the HTTP callback through UiContext to the parser, and then to
 * the caller's continuation. Queued answers may outlive the manager or the folder they were asked
 * from, so they carry a weak reference to m_alive and a copy of m_folder, and compare both before
 * they touch members. Firmware requests give none until m_hasInfos is set.
 */
#include "vt/products/ProductManager.h"

#include "platform/HttpClient.h"
#include "platform/Url.h"
#include "vt/common/Defs.h"
#include "vt/common/UiContext.h"
#include "vt/lib/Logger.h"
#include "vt/products/ProductDirectory.h"
#include "vt/products/ProductTable.h"

#include <algorithm>
#include <utility>

namespace Vt::Products
{

using Vt::Common::UiContext;
using Vt::Lib::Logger;

namespace
{

// Takes the result of Url::Origin; a text without an origin gives false.
bool IsWebOrigin(const std::optional<std::string>& origin)
{
    return origin && (origin->starts_with("http://") || origin->starts_with("https://"));
}

std::string Trimmed(std::string text)
{
    const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.back()))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), white);
    text.erase(text.begin(), first);
    return text;
}

// Logs what the client refused to do (a redirect elsewhere, a body over its cap).
void LogRefusal(const std::string& what, const Platform::HttpResponse& response)
{
    if (response.outcome == Platform::HttpOutcome::Refused)
        Logger::Log(what + ": " + response.error);
}

// Why the directory at url was not read from that response; "" when it was not tried to the end
// (a cancel) or the answer came.
std::string ReadProblem(const std::string& url, const Platform::HttpResponse& response)
{
    const std::string prefix = "The product directory was not read: ";
    switch (response.outcome)
    {
    // ReadDirectory asks for a problem only when the read gave false, so an Ok outcome here means
    // that the body did not count as a directory.
    case Platform::HttpOutcome::Ok:
        return prefix + url + " is not a product directory";
    case Platform::HttpOutcome::HttpError:
        return prefix + url + " answered with HTTP status " + std::to_string(response.statusCode);
    case Platform::HttpOutcome::NetworkError:
    case Platform::HttpOutcome::TimedOut:
        return prefix + url + " is unreachable: " + response.error;
    case Platform::HttpOutcome::Refused:
        // The client's reason names the addresses itself (the redirect's target, the cap).
        return prefix + response.error;
    case Platform::HttpOutcome::Cancelled:
        // An empty text makes ReadDirectory keep the problem it already shows.
        return {};
    }
    return {};
}

} // namespace

void ProductManager::InitialiseSettings(Vt::Lib::AppSettings::ISetter& setter)
{
    setter.Initialise<std::string>(cFirmwareBaseUrlKey, std::string());
}

// Gives the trimmed address with an empty message, or an empty address with the message to show.
// The closing slash is not added here but in UseBaseUrl.
ProductManager::BaseUrlCheck ProductManager::CheckBaseUrl(std::string_view text)
{
    std::string url = Trimmed(std::string(text));
    if (url.empty())
        return {{}, "Type the address of the firmware folder, beginning with http:// or https://"};
    if (!IsWebOrigin(Platform::Url::Origin(url)))
        return {{}, "Not an http:// or https:// address with a host name"};
    return {std::move(url), {}};
}

std::unique_ptr<ProductManager> ProductManager::Create(std::string baseUrl, Platform::UiTimerFactory& timers)
{
    return std::make_unique<ProductManager>(std::move(baseUrl),
                                            std::make_shared<Platform::HttpClient>(cRequestTimeout), timers);
}

ProductManager::ProductManager(std::string baseUrl, std::shared_ptr<Platform::IHttpClient> httpClient,
                               Platform::UiTimerFactory& timers)
    : m_httpClient(std::move(httpClient)), m_retryTimer(timers.CreateTimer()),
      m_productInfos(ProductTable::CreateRows())
{
    UseBaseUrl(std::move(baseUrl));
    m_retryTimer->SetInterval(cRetryDelayMs);
    // Each tick makes one attempt. Stopping the timer first keeps a slow read from being
    // overlapped by the next tick, and lets FetchProductInfos take a running timer to mean that no
    // read is under way.
    m_retryTimer->SetTick(
        [this]
        {
            m_retryTimer->Stop();
            ReadDirectoryOnce();
        });
}

void ProductManager::UseBaseUrl(std::string baseUrl)
{
    m_baseUrl = Trimmed(std::move(baseUrl));
    // Both are cleared first, so that an empty or unusable base leaves no value of the former one
    // behind.
    m_origin.reset();
    m_directoryUrl.reset();
    if (m_baseUrl.empty())
        return;
    // The base names a folder: relative paths go below it, not beside it.
    if (m_baseUrl.back() != '/')
        m_baseUrl += '/';
    m_origin = Platform::Url::Origin(m_baseUrl);
    // m_directoryUrl is set only for a web origin; FetchProductInfos relies on this to decide
    // whether it may read at all.
    if (IsWebOrigin(m_origin))
        m_directoryUrl = Platform::Url::Resolve(m_baseUrl, Vt::Common::Defs::DirFile);
}

void ProductManager::SetBaseUrl(std::string baseUrl)
{
    // Cancelling cannot recall an answer that is already queued on the UI context. The new number
    // makes such an answer fail its folder check, so it cannot fill the rows with the former
    // folder's paths.
    ++m_folder;
    m_retryTimer->Stop();
    m_httpClient->CancelPendingRequests();
    UseBaseUrl(std::move(baseUrl));
    // Paths of the former directory would resolve against the new folder.
    for (const auto& row : m_productInfos)
        row->ClearFirmware();
    m_hasInfos = false;
    // Both flags must be down before FetchProductInfos runs: with either one set it would return
    // without reading, as the timer is stopped by now.
    m_fetching = false;
    SetDirectoryProblem({});
    FetchProductInfos();
}

ProductManager::~ProductManager()
{
    // Expires the weak references first, so that answers still queued, or queued by the cancel
    // below, leave the members alone.
    m_alive.reset();
    m_retryTimer->Stop();
    m_httpClient->CancelPendingRequests();
}

std::vector<std::shared_ptr<const IProductInfo>> ProductManager::ProductInfos() const
{
    return {m_productInfos.begin(), m_productInfos.end()};
}

std::shared_ptr<const IProductInfo> ProductManager::GetInfo(std::uint32_t productId) const
{
    const auto found = std::find_if(m_productInfos.begin(), m_productInfos.end(),
                                    [&](const auto& row) { return row->ProductId() == productId; });
    return found == m_productInfos.end() ? nullptr : *found;
}

void ProductManager::FetchProductInfos()
{
    if (m_hasInfos)
        return;
    // m_fetching stays set from the first attempt through every retry until one succeeds, so it
    // covers both a read under way and the wait between two reads.
    if (m_fetching)
    {
        // Waiting to retry: the user asked to read it now.
        if (m_retryTimer->IsRunning())
        {
            m_retryTimer->Stop();
            ReadDirectoryOnce();
        }
        return;
    }
    if (!m_directoryUrl)
    {
        SetDirectoryProblem(
            m_baseUrl.empty()
                ? "No firmware base URL is set: the product directory is not fetched"
                : "The firmware base URL \"" + m_baseUrl +
                      "\" is not an http or https address: the product directory is not fetched");
        return;
    }
    m_fetching = true;
    ReadDirectoryOnce();
}

void ProductManager::ReadDirectoryOnce()
{
    ReadDirectory(
        [this, alive = std::weak_ptr<int>(m_alive), folder = m_folder](bool ok)
        {
            // The continuation runs even when the manager is gone. The alive test must come first,
            // because reading m_folder goes through this.
            if (alive.expired() || folder != m_folder)
                return;
            if (!ok)
            {
                // m_fetching stays set here, so the cycle goes on. A directory that arrived but
                // did not parse is retried like a failed connection.
                m_retryTimer->Start();
                return;
            }
            m_fetching = false;
            m_hasInfos = true;
            // Raised last, so that a handler already sees HasInfos as true and can ask for
            // firmware.
            m_onInfosUpdated.Raise();
        });
}

// Needs m_directoryUrl to be set. FetchProductInfos checks it before the first read, and
// m_hasInfos, which RefreshProductInfos requires, is set only after a successful one.
void ProductManager::ReadDirectory(std::function<void(bool)> done)
{
    m_httpClient->Get(
        *m_directoryUrl, cMaxDirectoryBytes,
        [this, alive = std::weak_ptr<int>(m_alive), folder = m_folder,
         done = std::move(done)](Platform::HttpResponse response)
        {
            // The HTTP callback only passes the response on; rows, flags and events are touched in
            // the queued part.
            UiContext::Enqueue(
                [this, alive, folder, done, response = std::move(response)]
                {
                    bool ok = false;
                    if (!alive.expired() && folder == m_folder)
                    {
                        if (response.IsSuccess())
                        {
                            const std::string text(response.body.begin(), response.body.end());
                            ok = ProductDirectory::Parse(text, m_productInfos);
                        }
                        if (ok)
                        {
                            // Has to run before the problem is cleared, since the old text tells
                            // whether this read ends a failure worth logging.
                            if (!m_directoryProblem.empty())
                                Logger::Log("The product directory was read: " + *m_directoryUrl);
                            SetDirectoryProblem({});
                        }
                        else if (auto problem = ReadProblem(*m_directoryUrl, response); !problem.empty())
                            SetDirectoryProblem(std::move(problem));
                    }
                    // Runs in every case, with false for an outdated answer; otherwise the task of
                    // RefreshProductInfos would never complete.
                    done(ok);
                });
        });
}

Vt::Lib::Task<bool> ProductManager::RefreshProductInfos()
{
    // Until the first success, reading belongs to the retry cycle. A refresh that fails later
    // leaves m_hasInfos set and starts no retry.
    if (!m_hasInfos)
        return Vt::Lib::Task<bool>::FromResult(false);
    Vt::Lib::TaskCompletionSource<bool> result;
    ReadDirectory([result](bool ok) mutable { result.SetResult(ok); });
    return result.GetTask();
}

std::optional<std::string> ProductManager::FirmwareUrl(const std::string& path) const
{
    const auto url = Platform::Url::Resolve(m_baseUrl, path);
    // Compares origins, not folders: a path may climb out of the base folder but not leave its
    // origin. m_origin is set here, because GetFirmware gets this far only after a directory was
    // read.
    if (!url || Platform::Url::Origin(*url) != m_origin)
    {
        Logger::Log("Refused the firmware path \"" + path + "\": it does not lie on " +
                    m_origin.value_or(m_baseUrl));
        return std::nullopt;
    }
    return url;
}

Vt::Lib::Task<IProductManager::Firmware> ProductManager::GetFirmware(std::uint32_t productId,
                                                                     FirmwareType type)
{
    using Result = Vt::Lib::Task<Firmware>;
    if (!m_hasInfos)
        return Result::FromResult(std::nullopt);
    const auto found = std::find_if(m_productInfos.begin(), m_productInfos.end(),
                                    [&](const auto& row) { return row->ProductId() == productId; });
    if (found == m_productInfos.end())
        return Result::FromResult(std::nullopt);
    const std::string& path = (*found)->FirmwarePath(type);
    if (path.empty())
        return Result::FromResult(std::nullopt);
    const auto url = FirmwareUrl(path);
    if (!url)
        return Result::FromResult(std::nullopt);

    Vt::Lib::TaskCompletionSource<Firmware> result;
    // Widened before the addition, so that with a 64-bit size_t a limit near the top of 32 bits
    // does not wrap round to a tiny cap.
    const std::size_t cap = std::size_t{(*found)->MaxProgramSize()} + cImageContainerBytes;
    // The callback captures no this, so it needs no alive check and completes the task even after
    // the manager is gone.
    m_httpClient->Get(*url, cap,
                      [result](Platform::HttpResponse response)
                      {
                          UiContext::Enqueue(
                              [result, response = std::move(response)]() mutable
                              {
                                  LogRefusal("The firmware was not downloaded", response);
                                  if (response.IsSuccess())
                                      result.SetResult(Firmware(std::move(response.body)));
                                  else
                                      result.SetResult(Firmware());
                              });
                      });
    return result.GetTask();
}

void ProductManager::SetDirectoryProblem(std::string problem)
{
    // Retries that fail for the same reason are logged and raised once, not at each attempt.
    if (problem == m_directoryProblem)
        return;
    m_directoryProblem = std::move(problem);
    if (!m_directoryProblem.empty())
        Logger::Log(m_directoryProblem);
    m_onDirectoryProblemChanged.Raise();
}

void ProductManager::Cancel()
{
    // Also ends a running refresh, whose task then gives false while the problem text stays as it
    // was. The first read and its retries are left alone.
    if (m_hasInfos)
        m_httpClient->CancelPendingRequests();
}

} // namespace Vt::Products
