/*
 * Runs HttpClient against small servers on loopback and checks which outcome each situation gives,
 * from a plain answer to redirects, size limits, time-outs and cancellation. A test sets a route,
 * starts a request through Get, and waits on the returned future with a bound, so failures arrive
 * as an outcome in the response and not as exceptions. Each client is declared after its servers
 * and so is destroyed before them. The last test checks URL resolution and origins without any
 * network.
 */
#include "platform/HttpClient.h"
#include "platform/Url.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

namespace
{

using namespace std::chrono_literals;
using Platform::HttpClient;
using Platform::HttpOutcome;
using Platform::HttpResponse;
using Platform::Url;
using TestSupport::LocalHttpServer;

// Longer than the 5 s and 300 ms limits given to clients here, so their own time-outs show first.
// Shorter than the 30 s of the cancellation tests, so a cancel that does nothing fails the test
// instead of ending as a time-out.
constexpr auto cWait = 10s;

// Starts a GET; the future gets the response.
std::future<HttpResponse> Get(HttpClient& client, const std::string& url, std::size_t maxBodyBytes = 1 << 20)
{
    // The callback holds the promise, which keeps it alive after this function returns. It has to
    // be called exactly once: a second call would throw, and a callback dropped uncalled makes
    // get() throw broken_promise.
    auto promise = std::make_shared<std::promise<HttpResponse>>();
    auto future = promise->get_future();
    client.Get(url, maxBodyBytes,
               [promise](HttpResponse response) { promise->set_value(std::move(response)); });
    return future;
}

std::string Text(const HttpResponse& response)
{
    return std::string(response.body.begin(), response.body.end());
}

TEST(HttpClient, FetchesABodyAndReportsErrorStatus)
{
    LocalHttpServer server;
    server.SetRoute("/updater/dir.txt", LocalHttpServer::Answer("3:0:1.2.3:fw.bin\n"));
    server.SetRoute("/old", LocalHttpServer::Redirect("/updater/dir.txt"));
    HttpClient client(5s);

    // Three requests are under way on one client before any is waited for. BaseUrl ends in a
    // slash, so the paths are appended without one.
    auto ok = Get(client, server.BaseUrl() + "updater/dir.txt");
    auto missing = Get(client, server.BaseUrl() + "nothing");
    auto redirected = Get(client, server.BaseUrl() + "old");
    ASSERT_EQ(ok.wait_for(cWait), std::future_status::ready);
    ASSERT_EQ(missing.wait_for(cWait), std::future_status::ready);
    ASSERT_EQ(redirected.wait_for(cWait), std::future_status::ready);

    const HttpResponse body = ok.get();
    EXPECT_EQ(body.outcome, HttpOutcome::Ok);
    EXPECT_EQ(body.statusCode, 200);
    EXPECT_EQ(Text(body), "3:0:1.2.3:fw.bin\n");

    const HttpResponse notFound = missing.get();
    // A 404 is an answer from the server, so it counts as HttpError with its status code and not
    // as NetworkError. The body is left empty.
    EXPECT_EQ(notFound.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(notFound.statusCode, 404);
    EXPECT_TRUE(notFound.body.empty());

    EXPECT_EQ(Text(redirected.get()), "3:0:1.2.3:fw.bin\n");
}

// Runs the TLS set-up (certificate store, handshake) of an https request; under the asan preset
// LeakSanitizer then checks the https path leaves nothing behind but what tests/lsan.supp names.
TEST(HttpClient, AnHttpsRequestToAServerWithoutTlsFailsWithItsReason)
{
    LocalHttpServer server;
    server.SetRoute("/updater/dir.txt", LocalHttpServer::Answer("3:0:1.2.3:fw.bin\n"));
    std::string url = server.BaseUrl() + "updater/dir.txt";
    // Replaces just the four letters of "http", so the host and port stay and the client starts a
    // TLS handshake with a server that speaks plain HTTP.
    url.replace(0, 4, "https");
    HttpClient client(5s);
    auto answer = Get(client, url);
    ASSERT_EQ(answer.wait_for(cWait), std::future_status::ready);
    const HttpResponse response = answer.get();
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST(HttpClient, RedirectsAreFollowedOnlyWithinTheRequestsOrigin)
{
    LocalHttpServer server;
    LocalHttpServer elsewhere; // the same host, another port: another origin
    elsewhere.SetRoute("/updater/dir.txt", LocalHttpServer::Answer("ff:0:9.9.9:evil.dnt\n"));
    server.SetRoute("/updater/dir.txt", LocalHttpServer::Redirect(elsewhere.BaseUrl() + "updater/dir.txt"));
    server.SetRoute("/loop", LocalHttpServer::Redirect("/loop"));
    HttpClient client(5s);

    auto away = Get(client, server.BaseUrl() + "updater/dir.txt");
    auto loop = Get(client, server.BaseUrl() + "loop");
    ASSERT_EQ(away.wait_for(cWait), std::future_status::ready);
    ASSERT_EQ(loop.wait_for(cWait), std::future_status::ready);

    const HttpResponse refused = away.get();
    EXPECT_EQ(refused.outcome, HttpOutcome::Refused);
    EXPECT_TRUE(refused.body.empty());
    // The message names both full URLs and then the origin that was left, which has no slash at
    // its end.
    EXPECT_EQ(refused.error,
              "Refused the redirect from " + server.BaseUrl() + "updater/dir.txt to " + elsewhere.BaseUrl() +
                  "updater/dir.txt: it leaves http://127.0.0.1:" + std::to_string(server.Port()));
    // The refusal comes before any contact: the other server has not seen a single request.
    EXPECT_EQ(elsewhere.RequestCount("/updater/dir.txt"), 0);

    const HttpResponse endless = loop.get();
    EXPECT_EQ(endless.outcome, HttpOutcome::NetworkError);
    // The first request and five followed redirects make 6; the redirect in the sixth answer is
    // not followed. Running out of redirects is a NetworkError, whereas leaving the origin is
    // Refused.
    EXPECT_EQ(server.RequestCount("/loop"), 6) << "the request and five redirects";
}

TEST(HttpClient, ABodyOverItsCapIsRefused)
{
    LocalHttpServer server;
    server.SetRoute("/image.dfu", LocalHttpServer::Answer(std::string(100000, 'i')));
    HttpClient client(5s);
    // The limit is inclusive: 100000 bytes pass a limit of 100000 and fail one of 99999.
    auto fits = Get(client, server.BaseUrl() + "image.dfu", 100000);
    auto over = Get(client, server.BaseUrl() + "image.dfu", 99999);
    ASSERT_EQ(fits.wait_for(cWait), std::future_status::ready);
    ASSERT_EQ(over.wait_for(cWait), std::future_status::ready);
    EXPECT_EQ(fits.get().body.size(), 100000u);
    const HttpResponse refused = over.get();
    EXPECT_EQ(refused.outcome, HttpOutcome::Refused);
    // No partial body is handed out, so a caller cannot take a cut-off download for a whole one.
    EXPECT_TRUE(refused.body.empty());
    EXPECT_EQ(refused.error,
              "The answer from " + server.BaseUrl() + "image.dfu is larger than its limit of 99999 bytes");
}

TEST(HttpClient, GivesUpOnAServerThatNeverAnswers)
{
    LocalHttpServer server;
    server.SetRoute("/silent", LocalHttpServer::Silent());
    HttpClient client(300ms);
    auto silent = Get(client, server.BaseUrl() + "silent");
    ASSERT_EQ(silent.wait_for(cWait), std::future_status::ready);
    EXPECT_EQ(silent.get().outcome, HttpOutcome::TimedOut);
}

TEST(HttpClient, CancelEndsARunningDownload)
{
    LocalHttpServer server;
    server.SetRoute("/image.dfu", LocalHttpServer::Stalled(std::string(4096, 'x')));
    HttpClient client(30s);
    auto download = Get(client, server.BaseUrl() + "image.dfu");
    // Without this the cancel could come before the request had reached the server, and no running
    // transfer would be tested.
    ASSERT_TRUE(server.WaitForRequests("/image.dfu", 1, cWait));
    client.CancelPendingRequests();
    ASSERT_EQ(download.wait_for(cWait), std::future_status::ready);
    EXPECT_EQ(download.get().outcome, HttpOutcome::Cancelled);

    // The client goes on working after a cancel.
    server.SetRoute("/after", LocalHttpServer::Answer("fine"));
    auto after = Get(client, server.BaseUrl() + "after");
    ASSERT_EQ(after.wait_for(cWait), std::future_status::ready);
    EXPECT_EQ(Text(after.get()), "fine");
}

TEST(HttpClient, ReportsARefusedConnectionAndCancelsOnDestruction)
{
    std::string url;
    {
        // Destroyed at the end of this block, which leaves a URL whose port no longer has a
        // listener.
        LocalHttpServer gone;
        url = gone.BaseUrl() + "x";
    }
    LocalHttpServer server;
    server.SetRoute("/silent", LocalHttpServer::Silent());
    std::future<HttpResponse> refused;
    std::future<HttpResponse> pending;
    {
        // The inner scope destroys the client while the second request is unanswered; the futures
        // are declared outside so they can be read afterwards.
        HttpClient client(30s);
        refused = Get(client, url);
        ASSERT_EQ(refused.wait_for(cWait), std::future_status::ready);
        pending = Get(client, server.BaseUrl() + "silent");
        ASSERT_TRUE(server.WaitForRequests("/silent", 1, cWait));
    }
    EXPECT_EQ(refused.get().outcome, HttpOutcome::NetworkError);
    // A wait of zero: the destructor must have delivered the cancellation before it returned, so a
    // callback that came later would fail here.
    ASSERT_EQ(pending.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(pending.get().outcome, HttpOutcome::Cancelled);
}

TEST(Url, ResolvesReferencesAgainstABase)
{
    // The slash at the end matters: a relative reference replaces whatever follows the last slash,
    // so without it the last directory would be lost.
    const std::string base = "https://fw.example.net/Software/Dante/";
    EXPECT_EQ(Url::Resolve(base, "updater/dir.txt"), "https://fw.example.net/Software/Dante/updater/dir.txt");
    EXPECT_EQ(Url::Resolve(base, "/root.bin"), "https://fw.example.net/root.bin");
    EXPECT_EQ(Url::Resolve(base, "../up.bin"), "https://fw.example.net/Software/up.bin");
    EXPECT_EQ(Url::Resolve(base, "http://other.example.org/a.bin"), "http://other.example.org/a.bin");
    EXPECT_EQ(Url::Resolve("not a url", "a.bin"), std::nullopt);

    // Scheme and host become lower case and the default port is written out, so two origins can be
    // compared as plain strings.
    EXPECT_EQ(Url::Origin("HTTPS://FW.example.net/x"), "https://fw.example.net:443");
    EXPECT_EQ(Url::Origin("http://127.0.0.1:8080/"), "http://127.0.0.1:8080");
    EXPECT_EQ(Url::Origin("relative/path"), std::nullopt);
}

} // namespace
