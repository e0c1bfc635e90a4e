/*
 * Tests how ProductManager fetches the product directory and downloads firmware, partly against a
 * real local HTTP server and partly with clients that only record or hold requests. An answer
 * takes effect when the test runs the UI dispatcher, so the usual order is to set a route, start
 * the call, deliver, then check. Retries follow a manual clock and happen only when a test
 * advances it, while HTTP timeouts run in real time. Many tests count log lines, so a change in
 * what is logged shows up here as well.
 */
#include "vt/products/ProductManager.h"

#include "platform/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/ManualClock.h"
#include "support/MemorySettings.h"
#include "support/UiThreadFixture.h"
#include "vt/products/ProductIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using Platform::ManualClock;
using TestSupport::LocalHttpServer;
using Vt::Products::FirmwareType;
using Vt::Products::IProductManager;
using Vt::Products::ProductIds;
using Vt::Products::ProductManager;

// Limit in real time for waiting on the HTTP worker or the server; the manual clock has no part in
// it.
constexpr auto cWait = 10s;

// Records the requests and never completes them.
class RecordingHttpClient : public Platform::IHttpClient
{
public:
    void Get(std::string url, std::size_t, Completion) override { urls.push_back(std::move(url)); }
    void CancelPendingRequests() override { ++cancels; }
    std::vector<std::string> urls;
    int cancels = 0;
};

// Holds every request until the test answers it; a cancel ends none of them, so an answer can
// come after it, as one already on its way would.
class HeldHttpClient : public Platform::IHttpClient
{
public:
    struct Request
    {
        std::string url;
        Completion completion;
    };
    // Keeps requests in the order they were made, and Answer and Fail address them by that index.
    // Entries stay after being answered, so later indices do not shift.
    void Get(std::string url, std::size_t, Completion completion) override
    {
        requests.push_back({std::move(url), std::move(completion)});
    }
    void CancelPendingRequests() override { ++cancels; }
    // Completes a request with status 200 on the calling thread. The tests still run the
    // dispatcher afterwards, as the manager takes the result in there. An index that was never
    // requested throws from at().
    void Answer(std::size_t index, const std::string& body)
    {
        Platform::HttpResponse response;
        response.outcome = Platform::HttpOutcome::Ok;
        response.statusCode = 200;
        response.body.assign(body.begin(), body.end());
        requests.at(index).completion(std::move(response));
    }
    // Ends a request the way a cancelled one ends, with no status and no body.
    void Fail(std::size_t index)
    {
        Platform::HttpResponse response;
        response.outcome = Platform::HttpOutcome::Cancelled;
        requests.at(index).completion(std::move(response));
    }
    std::vector<Request> requests;
    int cancels = 0;
};

class ProductManagerTest : public TestSupport::UiThreadFixture
{
protected:
    // The base is given without a closing slash; the manager has to add it to arrive at the
    // directory path below. The timeout belongs to the HTTP client and is real time, while the
    // clock passed along drives the retries.
    std::unique_ptr<ProductManager> Make(std::chrono::milliseconds timeout = 5s)
    {
        return std::make_unique<ProductManager>(m_server.BaseUrl() + "Software/Dante",
                                                std::make_shared<Platform::HttpClient>(timeout), m_clock);
    }

    // Runs on the UI thread what the HTTP worker handed over.
    void Deliver()
    {
        // Waits until at least one piece of work is queued, so it must be paired with a request
        // that is going to end; without one it fails after ten seconds. A failed ASSERT returns
        // only from this helper, and the test that called it carries on.
        ASSERT_TRUE(m_dispatcher->WaitForPending(1, cWait));
        m_dispatcher->RunAll();
    }

    // Clock and server are fixture members and so outlive the managers that tests hold as locals.
    ManualClock m_clock;
    LocalHttpServer m_server;
};

// The directory's path as the server sees it. BaseUrl() already ends in a slash, so a test that
// joins the two skips the first character.
constexpr const char* cDirPath = "/Software/Dante/updater/dir.txt";

TEST_F(ProductManagerTest, FetchReadsTheServedDirectoryAndAnnouncesItOnce)
{
    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("; current firmware\n"
                                                        "\n"
                                                        "b1:1:1.2.3:firmware/unit-b.dfu ; test build\n"
                                                        "ff:0:1.0.0:not-ours.dnt\n"
                                                        "3:3:1.0.0:no-such-kind.bin\n"));
    auto manager = Make();
    int announced = 0;
    auto sub = manager->OnInfosUpdated().Subscribe([&] { ++announced; });
    manager->FetchProductInfos();
    // Called before the first answer is delivered, so that fetch is still open. The request count
    // of 1 below shows that no second one was sent.
    manager->FetchProductInfos(); // one background fetch at a time
    Deliver();

    EXPECT_TRUE(manager->HasInfos());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(m_server.RequestCount(cDirPath), 1);
    const auto unitB = manager->GetInfo(ProductIds::TarnB);
    ASSERT_NE(unitB, nullptr);
    EXPECT_EQ(unitB->DfuVersion(), 0x1203u);
    EXPECT_EQ(unitB->DfuPath(), "firmware/unit-b.dfu");
    // The line with kind 3 was skipped and did not end up in another kind's path.
    EXPECT_EQ(manager->GetInfo(ProductIds::Solvane)->Dfu2Path(), "");
    EXPECT_EQ(manager->GetInfo(ProductIds::Halvek8), nullptr);
    EXPECT_EQ(manager->ProductInfos().size(), 15u);
}

TEST_F(ProductManagerTest, AFailedReadIsRetriedEveryThreeSeconds)
{
    // First a 404, then a directory with a bad line, then a good one.
    auto manager = Make();
    int announced = 0;
    auto sub = manager->OnInfosUpdated().Subscribe([&] { ++announced; });
    // No route is set yet, so the server answers 404.
    manager->FetchProductInfos();
    Deliver();
    EXPECT_FALSE(manager->HasInfos());

    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("3:0:1.0.0:solvane.dnt\n3:0:16.0.0:bad.dnt\n"));
    // One millisecond short of the retry, which must come at exactly 3000 ms on the manual clock.
    // The next step adds the missing millisecond.
    m_clock.Advance(2999);
    EXPECT_EQ(m_server.RequestCount(cDirPath), 1);
    m_clock.Advance(1);
    Deliver();
    EXPECT_EQ(m_server.RequestCount(cDirPath), 2);
    EXPECT_FALSE(manager->HasInfos());
    EXPECT_EQ(manager->GetInfo(ProductIds::Solvane)->DntPath(), "solvane.dnt")
        << "lines before the bad one stay";

    // An empty body is a valid directory, so this counts as a successful read and ends the
    // retries.
    m_server.SetRoute(cDirPath, LocalHttpServer::Answer(""));
    m_clock.Advance(3000);
    Deliver();
    EXPECT_TRUE(manager->HasInfos());
    EXPECT_EQ(announced, 1);
    // Ten retry intervals, in which the request count has to stay at 3.
    m_clock.Advance(30000);
    EXPECT_EQ(m_server.RequestCount(cDirPath), 3) << "no retry after a success";
    EXPECT_EQ(m_log->Lines().size(), 3u) << "one line per change: the 404, the bad line, the read";
    EXPECT_EQ(manager->DirectoryProblem(), "");
}

TEST_F(ProductManagerTest, AnUnreadableDirectoryIsSaidOnceWithItsAddressAndWhyAndCanBeReadAgainAtOnce)
{
    // A second server has a port of its own, which makes it another origin although the host is
    // the same.
    LocalHttpServer elsewhere;
    const std::string dir = m_server.BaseUrl() + "Software/Dante/updater/dir.txt";
    const std::string prefix = "The product directory was not read: ";
    const struct
    {
        const char* what;
        LocalHttpServer::Route route;
        // Only the start is compared, so a message may go on with further detail.
        std::string line; // how the line begins
    } cases[] = {
        {"an HTTP status", LocalHttpServer::Answer("gone", 404),
         prefix + dir + " answered with HTTP status 404"},
        {"a redirect elsewhere", LocalHttpServer::Redirect(elsewhere.BaseUrl() + "dir.txt"),
         prefix + "Refused the redirect from " + dir + " to " + elsewhere.BaseUrl() + "dir.txt"},
        {"a body too large",
         LocalHttpServer::Answer(std::string(ProductManager::cMaxDirectoryBytes + 1, ';')),
         prefix + "The answer from " + dir + " is larger than its limit of 262144 bytes"},
        {"no directory", LocalHttpServer::Answer("3:0:16.0.0:bad.dnt\n"),
         prefix + dir + " is not a product directory"},
    };
    for (const auto& c : cases)
    {
        // The log and the server are shared by all cases. The log is therefore cleared here, and
        // requests are counted from a starting value further down.
        m_log->Clear();
        m_server.SetRoute(cDirPath, c.route);
        auto manager = Make();
        int changes = 0;
        // Counts changes of the problem text, not failures: 1 after the first failure, still 1
        // when the retry fails the same way, and 2 when a good read clears it.
        auto sub = manager->OnDirectoryProblemChanged().Subscribe([&] { ++changes; });
        manager->FetchProductInfos();
        Deliver();
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(manager->DirectoryProblem().rfind(c.line, 0), 0u)
            << c.what << ": " << manager->DirectoryProblem();
        EXPECT_EQ(m_log->Lines(), std::vector<std::string>{manager->DirectoryProblem()}) << c.what;
        EXPECT_EQ(changes, 1) << c.what;

        const int asked = m_server.RequestCount(cDirPath);
        m_clock.Advance(3000); // the retry fails the same way: nothing new
        Deliver();
        EXPECT_EQ(m_server.RequestCount(cDirPath), asked + 1) << c.what;
        EXPECT_EQ(m_log->Lines().size(), 1u) << c.what;
        EXPECT_EQ(changes, 1) << c.what;

        // Asked again while waiting to retry: read at once, without the three seconds.
        m_server.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.3:unit-b.dfu\n"));
        // The clock has not moved since the last failure, so the request can only come from this
        // call and not from the retry timer.
        manager->FetchProductInfos();
        Deliver();
        EXPECT_TRUE(manager->HasInfos()) << c.what;
        EXPECT_EQ(manager->DirectoryProblem(), "") << c.what;
        EXPECT_EQ(changes, 2) << c.what;
    }

    // Nothing answers on that port.
    m_log->Clear();
    ProductManager unreachable("http://127.0.0.1:1/fw", std::make_shared<Platform::HttpClient>(5s), m_clock);
    unreachable.FetchProductInfos();
    Deliver();
    EXPECT_EQ(unreachable.DirectoryProblem().rfind(
                  prefix + "http://127.0.0.1:1/fw/updater/dir.txt is unreachable: ", 0),
              0u)
        << unreachable.DirectoryProblem();
    EXPECT_EQ(m_log->Lines(), std::vector<std::string>{unreachable.DirectoryProblem()});
}

TEST_F(ProductManagerTest, AServerThatNeverAnswersTimesOutAndIsRetried)
{
    m_server.SetRoute(cDirPath, LocalHttpServer::Silent());
    // A real timeout of 300 ms lies far below the ten seconds Deliver waits, so the failure
    // arrives in time. From there a timeout is treated like any failed read and retried after 3000
    // ms.
    auto manager = Make(300ms);
    manager->FetchProductInfos();
    Deliver();
    EXPECT_FALSE(manager->HasInfos());
    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("3:0:1.0.0:solvane.dnt\n"));
    m_clock.Advance(3000);
    Deliver();
    EXPECT_TRUE(manager->HasInfos());
}

TEST_F(ProductManagerTest, DownloadsFirmwareBelowTheBaseAndRefusesOtherHosts)
{
    // The length is given because the image starts with a zero byte, where a plain C string would
    // end: three bytes from the escapes and five letters make 8.
    const std::string image("\x00\x01\xFFimage", 8);
    // Three kinds of path: relative to the base, a full address on another host, and an absolute
    // path that still lies below the base.
    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.3:firmware/unit-b.dfu\n"
                                                        "3:0:1.0.0:http://elsewhere.example/evil.dnt\n"
                                                        "6:1:2.0.0:/Software/Dante/firmware/tarnd.dfu\n"));
    m_server.SetRoute("/Software/Dante/firmware/unit-b.dfu", LocalHttpServer::Answer(image));
    auto manager = Make();
    manager->FetchProductInfos();
    Deliver();
    ASSERT_TRUE(manager->HasInfos());

    auto download = manager->GetFirmware(ProductIds::TarnB, FirmwareType::Dfu);
    Deliver();
    ASSERT_TRUE(download.IsCompleted());
    ASSERT_TRUE(download.Result().has_value());
    EXPECT_EQ(std::string(download.Result()->begin(), download.Result()->end()), image);

    // The address is allowed and the request is sent, but no route serves it. The 404 becomes an
    // empty result, not an exception.
    auto missing = manager->GetFirmware(ProductIds::TarnD, FirmwareType::Dfu); // 404
    Deliver();
    EXPECT_EQ(missing.Result(), std::nullopt);

    auto refused = manager->GetFirmware(ProductIds::Solvane, FirmwareType::Dnt);
    // Already complete without a Deliver: the address is refused before any request is made.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.Result(), std::nullopt);
    // The good first read, the finished download, the 404 and the refusal together leave a single
    // line.
    EXPECT_EQ(m_log->Lines().size(), 1u);

    // Three ways of having nothing to fetch: the row has no path of that kind, the product has no
    // row, and the type is not one of the enum's values. Each completes at once, without a
    // request.
    for (auto none : {manager->GetFirmware(ProductIds::TarnB, FirmwareType::Dfu2),
                      manager->GetFirmware(ProductIds::Halvek8, FirmwareType::Dfu),
                      manager->GetFirmware(ProductIds::TarnB, static_cast<FirmwareType>(7))})
    {
        ASSERT_TRUE(none.IsCompleted());
        EXPECT_EQ(none.Result(), std::nullopt);
    }
}

TEST_F(ProductManagerTest, ADirectoryRedirectedToAnotherOriginIsRefusedAndLogged)
{
    LocalHttpServer elsewhere;
    // The other server offers a directory that would parse, so following the redirect would show
    // as a path on TarnB. The request count of 0 shows that it was not even asked.
    elsewhere.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.3:" + elsewhere.BaseUrl() + "evil.dfu\n"));
    m_server.SetRoute(cDirPath,
                      LocalHttpServer::Redirect(elsewhere.BaseUrl() + "Software/Dante/updater/dir.txt"));
    auto manager = Make();
    manager->FetchProductInfos();
    Deliver();
    EXPECT_FALSE(manager->HasInfos());
    EXPECT_EQ(manager->GetInfo(ProductIds::TarnB)->DfuPath(), "");
    EXPECT_EQ(elsewhere.RequestCount(cDirPath), 0);
    ASSERT_EQ(m_log->Lines().size(), 1u);
    EXPECT_EQ(m_log->Lines()[0].rfind("The product directory was not read: Refused the redirect from " +
                                          m_server.BaseUrl() + "Software/Dante/updater/dir.txt to " +
                                          elsewhere.BaseUrl(),
                                      0),
              0u)
        << m_log->Lines()[0];
}

TEST_F(ProductManagerTest, BodiesOverTheirCapAreRefusedAndLogged)
{
    // The limit for a firmware image is the allowance for its container plus 0x100000, the maximum
    // program size that each row of the table has.
    const std::size_t imageCap = ProductManager::cImageContainerBytes + 0x100000;
    // One byte over the limit. The text consists of semicolons and would otherwise read as a
    // single comment, so only its size can make it fail.
    m_server.SetRoute(cDirPath,
                      LocalHttpServer::Answer(std::string(ProductManager::cMaxDirectoryBytes + 1, ';')));
    auto manager = Make();
    manager->FetchProductInfos();
    Deliver();
    EXPECT_FALSE(manager->HasInfos());
    ASSERT_EQ(m_log->Lines().size(), 1u);
    EXPECT_NE(m_log->Lines()[0].find("is larger than its limit of 262144 bytes"), std::string::npos)
        << m_log->Lines()[0];

    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.3:big.dfu\nae:1:1.2.3:fits.dfu\n"));
    // One image is a byte over the limit and the other exactly at it, which fixes the limit as
    // inclusive.
    m_server.SetRoute("/Software/Dante/big.dfu", LocalHttpServer::Answer(std::string(imageCap + 1, 'x')));
    m_server.SetRoute("/Software/Dante/fits.dfu", LocalHttpServer::Answer(std::string(imageCap, 'x')));
    m_clock.Advance(3000);
    Deliver();
    ASSERT_TRUE(manager->HasInfos());
    // The successful read gets a line of its own here because it ends a problem that had been
    // logged.
    ASSERT_EQ(m_log->Lines().size(), 2u);
    EXPECT_EQ(m_log->Lines()[1],
              "The product directory was read: " + m_server.BaseUrl() + std::string(cDirPath + 1));

    auto big = manager->GetFirmware(ProductIds::TarnB, FirmwareType::Dfu);
    Deliver();
    ASSERT_TRUE(big.IsCompleted());
    EXPECT_EQ(big.Result(), std::nullopt);
    ASSERT_EQ(m_log->Lines().size(), 3u);
    EXPECT_EQ(m_log->Lines()[2].rfind("The firmware was not downloaded: The answer from ", 0), 0u)
        << m_log->Lines()[2];

    auto fits = manager->GetFirmware(ProductIds::TarnA, FirmwareType::Dfu);
    Deliver();
    ASSERT_TRUE(fits.IsCompleted());
    ASSERT_TRUE(fits.Result().has_value());
    EXPECT_EQ(fits.Result()->size(), imageCap);
}

TEST_F(ProductManagerTest, CancelEndsARunningDownloadWithNone)
{
    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.3:unit-b.dfu\n"));
    m_server.SetRoute("/Software/Dante/unit-b.dfu", LocalHttpServer::Stalled(std::string(100000, 'x')));
    // The HTTP timeout of 30 s is longer than the ten seconds Deliver waits, so only the cancel
    // can end the download in time.
    auto manager = Make(30s);
    manager->FetchProductInfos();
    Deliver();

    auto download = manager->GetFirmware(ProductIds::TarnB, FirmwareType::Dfu);
    // Waits until the server has the request, so the cancel meets a running download and not one
    // that is still to be sent.
    ASSERT_TRUE(m_server.WaitForRequests("/Software/Dante/unit-b.dfu", 1, cWait));
    manager->Cancel();
    Deliver();
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ(download.Result(), std::nullopt);
}

TEST_F(ProductManagerTest, RefreshReadsAgainWithoutAnnouncing)
{
    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.3:a.dfu\n"));
    auto manager = Make();
    int announced = 0;
    auto sub = manager->OnInfosUpdated().Subscribe([&] { ++announced; });
    manager->FetchProductInfos();
    Deliver();

    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.4:b.dfu\n"));
    auto refreshed = manager->RefreshProductInfos();
    Deliver();
    EXPECT_TRUE(refreshed.Result());
    EXPECT_EQ(manager->GetInfo(ProductIds::TarnB)->DfuPath(), "b.dfu");

    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("gone", 404));
    // A failed refresh reports false and leaves the rows as the last good read made them.
    auto failed = manager->RefreshProductInfos();
    Deliver();
    EXPECT_FALSE(failed.Result());
    EXPECT_EQ(manager->GetInfo(ProductIds::TarnB)->DfuPath(), "b.dfu");
    // The one announcement comes from the first fetch; neither the good refresh nor the failed one
    // adds to it.
    EXPECT_EQ(announced, 1);
}

TEST_F(ProductManagerTest, BeforeTheFirstReadNothingIsRequested)
{
    auto http = std::make_shared<RecordingHttpClient>();
    ProductManager manager("https://fw.example.net/Software/Dante/", http, m_clock);
    // Refresh and download need a directory that has been read. Before that they complete at once,
    // with false and with no image, and Cancel has nothing running to pass on to the client.
    auto refreshed = manager.RefreshProductInfos();
    auto firmware = manager.GetFirmware(ProductIds::TarnB, FirmwareType::Dfu);
    manager.Cancel();
    ASSERT_TRUE(refreshed.IsCompleted());
    EXPECT_FALSE(refreshed.Result());
    ASSERT_TRUE(firmware.IsCompleted());
    EXPECT_EQ(firmware.Result(), std::nullopt);
    EXPECT_TRUE(http->urls.empty());
    EXPECT_EQ(http->cancels, 0);

    manager.FetchProductInfos();
    ASSERT_EQ(http->urls.size(), 1u);
    // This base already ends in a slash, and no second one is added.
    EXPECT_EQ(http->urls[0], "https://fw.example.net/Software/Dante/updater/dir.txt");
}

TEST_F(ProductManagerTest, WithoutABaseUrlNothingIsFetchedAndTheTableStands)
{
    // Empty, only spaces, a scheme other than http or https, and text that is no address at all.
    for (const char* base : {"", "   ", "ftp://fw.example.net/", "not a url"})
    {
        auto http = std::make_shared<RecordingHttpClient>();
        ProductManager manager(base, http, m_clock);
        manager.FetchProductInfos();
        EXPECT_TRUE(http->urls.empty()) << base;
        EXPECT_FALSE(manager.HasInfos());
        EXPECT_EQ(manager.ProductInfos().size(), 15u);
        // More than three retry intervals: a missing or refused address is not a failed read and
        // starts no timer.
        m_clock.Advance(10000);
        EXPECT_TRUE(http->urls.empty()) << base << ": no retries";
    }
    // One line for each of the four bases; the log is not cleared between rounds, so the first is
    // the one for the empty base.
    EXPECT_EQ(m_log->Lines().size(), 4u);
    EXPECT_EQ(m_log->Lines()[0], "No firmware base URL is set: the product directory is not fetched");
}

TEST_F(ProductManagerTest, APendingDownloadCompletesWithNoneWhenTheManagerGoes)
{
    m_server.SetRoute(cDirPath, LocalHttpServer::Answer("b1:1:1.2.3:unit-b.dfu\n"));
    m_server.SetRoute("/Software/Dante/unit-b.dfu", LocalHttpServer::Silent());
    auto manager = Make(30s);
    manager->FetchProductInfos();
    Deliver();
    auto download = manager->GetFirmware(ProductIds::TarnB, FirmwareType::Dfu);
    ASSERT_TRUE(m_server.WaitForRequests("/Software/Dante/unit-b.dfu", 1, cWait));
    // The manager goes while the download is open. The result object must stay usable after it,
    // and the completion delivered next must not need the manager any more. As the timeout is 30
    // s, only the destruction can have ended the request by then.
    manager.reset();
    Deliver();
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ(download.Result(), std::nullopt);
}

TEST_F(ProductManagerTest, TheBaseUrlIsASettingThatStartsEmpty)
{
    auto container = std::make_shared<Platform::MemorySettings>();
    Vt::Lib::AppSettings::ChangedEvent changed;
    Vt::Lib::AppSettings::ISetter setter(container, changed);
    ProductManager::InitialiseSettings(setter);
    EXPECT_EQ(setter.Get<std::string>(ProductManager::cFirmwareBaseUrlKey), "");
    setter.Set<std::string>(ProductManager::cFirmwareBaseUrlKey, "https://fw.example.net/");
    // Initialising again must not overwrite a value already set: the empty default is written only
    // where there is none.
    ProductManager::InitialiseSettings(setter);
    EXPECT_EQ(setter.Get<std::string>(ProductManager::cFirmwareBaseUrlKey), "https://fw.example.net/");
}

TEST_F(ProductManagerTest, ANewBaseUrlForgetsTheFormerDirectoryAndReadsTheNewOne)
{
    // With held requests the test decides the order of the answers. Index 0 is the first
    // directory, 1 the refresh left open, and 2 the directory of the new folder.
    auto client = std::make_shared<HeldHttpClient>();
    ProductManager manager("http://old.example/fw", client, m_clock);
    int announced = 0;
    auto sub = manager.OnInfosUpdated().Subscribe([&] { ++announced; });
    manager.FetchProductInfos();
    ASSERT_EQ(client->requests.size(), 1u);
    client->Answer(0, "b1:1:1.2.3:unit-b.dfu\n");
    m_dispatcher->RunAll();
    ASSERT_TRUE(manager.HasInfos());
    auto refresh = manager.RefreshProductInfos();
    ASSERT_EQ(client->requests.size(), 2u);

    // The spaces around the address are removed. The call cancels what is running, drops the
    // former rows and starts the new read by itself: the third request appears without another
    // FetchProductInfos.
    manager.SetBaseUrl(" http://new.example/fw2 ");
    EXPECT_EQ(client->cancels, 1);
    EXPECT_FALSE(manager.HasInfos());
    EXPECT_EQ(manager.GetInfo(ProductIds::TarnB)->DfuPath(), "") << "the former directory's paths are gone";
    // The new directory has not been read yet, so there is no path to download from, and no
    // request is added for it.
    auto download = manager.GetFirmware(ProductIds::TarnB, FirmwareType::Dfu);
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ(download.Result(), std::nullopt);
    ASSERT_EQ(client->requests.size(), 3u);
    EXPECT_EQ(client->requests[2].url, "http://new.example/fw2/updater/dir.txt");

    // The former folder's refresh answers late: it is not taken, and its refresh fails.
    client->Answer(1, "ae:1:9.9.9:stale.dfu\n");
    m_dispatcher->RunAll();
    ASSERT_TRUE(refresh.IsCompleted());
    EXPECT_FALSE(refresh.Result());
    // Nothing else has filled TarnA (hex ae) so far, so a path here could only come from the late
    // answer.
    EXPECT_EQ(manager.GetInfo(ProductIds::TarnA)->DfuPath(), "");
    EXPECT_FALSE(manager.HasInfos());

    client->Answer(2, "ae:1:1.0.0:unit-a.dfu\n");
    m_dispatcher->RunAll();
    EXPECT_TRUE(manager.HasInfos());
    EXPECT_EQ(manager.GetInfo(ProductIds::TarnA)->DfuPath(), "unit-a.dfu");
    // One announcement for the first read of each folder; the refresh adds none.
    EXPECT_EQ(announced, 2);
}

TEST_F(ProductManagerTest, AFailedReadOfTheFormerFolderStartsNoRetry)
{
    auto client = std::make_shared<HeldHttpClient>();
    ProductManager manager("http://old.example/fw", client, m_clock);
    manager.FetchProductInfos();
    manager.SetBaseUrl("http://new.example/fw");
    ASSERT_EQ(client->requests.size(), 2u);
    // The former folder's fetch ends only after the change of address. It belongs to a read that
    // no longer counts, so it must not start the retry timer.
    client->Fail(0);
    client->Answer(1, "");
    m_dispatcher->RunAll();
    EXPECT_TRUE(manager.HasInfos());
    // Ten retry intervals: a retry left over from the former folder would show as a third request.
    m_clock.Advance(30000);
    EXPECT_EQ(client->requests.size(), 2u);

    // A folder that is no web address: nothing is fetched, and the line says why.
    manager.SetBaseUrl("ftp://new.example/fw");
    EXPECT_FALSE(manager.HasInfos());
    EXPECT_EQ(client->requests.size(), 2u);
    EXPECT_TRUE(m_log->Contains(
        "The firmware base URL \"ftp://new.example/fw/\" is not an http or https address: the product "
        "directory is not fetched"));
}

// Uses no fixture, because the check is a static function that needs neither server nor clock.
TEST(ProductManagerBaseUrlTest, OnlyHttpAndHttpsAddressesWithAHostAreTaken)
{
    struct Case
    {
        const char* text;
        const char* url; // empty: refused
    };
    // White space around the address is cut off, including a line end, but a space inside it is
    // refused. Upper and lower case stay as typed, and no closing slash is added at this stage. A
    // scheme without a host is refused as well.
    const Case cases[] = {
        {"  https://fw.example.net/Software \n", "https://fw.example.net/Software"},
        {"http://127.0.0.1:8080/fw", "http://127.0.0.1:8080/fw"},
        {"HTTPS://FW.example.net", "HTTPS://FW.example.net"},
        {"", ""},
        {"   ", ""},
        {"ftp://fw.example.net/", ""},
        {"file:///etc/passwd", ""},
        {"fw.example.net/Software", ""},
        {"http://", ""},
        {"https:// fw.example.net", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto check = ProductManager::CheckBaseUrl(c.text);
        EXPECT_EQ(check.url, c.url);
        // Exactly one of the two is filled: an accepted address has no refusal text, and a refused
        // one has an empty url and a reason.
        EXPECT_EQ(check.refusal.empty(), *c.url != '\0');
    }
}

} // namespace
