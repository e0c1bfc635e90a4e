// The updater against the real product manager and a local HTTP server on 127.0.0.1: the
// directory refresh, one checked download per product, the devices started side by side, the
// overall state, and cancelling.
#include "vt/updater/models/impl/Updater.h"
#include "DfuSeFixtures.h"
#include "platform/HttpClient.h"
#include "support/FakeUpdaterDevice.h"
#include "support/LocalHttpServer.h"
#include "support/ManualClock.h"
#include "support/UiThreadFixture.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using TestSupport::FakeUpdaterDevice;
using TestSupport::LocalHttpServer;
using Vt::Products::ProductIds;
using Vt::Updater::Models::DeviceUpdateState;
using State = DeviceUpdateState;

// These paths serve both as routes and as keys for the request counts. The product manager is
// given the base address plus "fw", so each of them starts with /fw.
constexpr const char* cDir = "/fw/updater/dir.txt";
constexpr const char* cTarnB = "/fw/tarnb.dfu";
constexpr const char* cTarnA = "/fw/tarna.dfu";
constexpr const char* cTarnC = "/fw/tarnc.dfu";

// Each test starts with a directory already read, so the count of directory requests stands at 1
// before the first run. Numbers in the tests' expectations include that first fetch.
class UpdaterTest : public TestSupport::UiThreadFixture
{
protected:
    // The base class comes first because Pump needs its dispatcher. The directory route has to be
    // set before the fetch, and the updater is made last, over a product manager that has its
    // infos. If the wait fails, the ASSERT ends SetUp and gtest does not run the test body.
    void SetUp() override
    {
        UiThreadFixture::SetUp();
        // The first field is the product id in hex: ae is 174 and 1c is 28, the decimal numbers
        // that the log lines in the tests below show.
        m_server.SetRoute(cDir, LocalHttpServer::Answer("b1:1:1.0.0:tarnb.dfu\n"
                                                        "ae:1:1.0.0:tarna.dfu\n"
                                                        "1c:1:1.0.0:tarnc.dfu\n"));
        m_products = std::make_shared<Vt::Products::ProductManager>(
            m_server.BaseUrl() + "fw", std::make_shared<Platform::HttpClient>(5s), m_clock);
        m_products->FetchProductInfos();
        ASSERT_TRUE(Pump([&] { return m_products->HasInfos(); }));
        m_updater = std::make_unique<Vt::Updater::Models::Impl::Updater>(m_products);
    }

    // The updater shares ownership of the product manager, so it is let go first. Without these
    // resets both would live on until the fixture's destructor, after the base class has already
    // torn down.
    void TearDown() override
    {
        m_updater.reset();
        m_products.reset();
        UiThreadFixture::TearDown();
    }

    // Gives the result to the caller, so a wait that runs out of its ten seconds shows up as a
    // failed ASSERT_TRUE in the test.
    bool Pump(const std::function<bool()>& condition) { return m_dispatcher->RunUntil(condition, 10s); }

    // Serves the fixture as the product's firmware file.
    bool Serve(const char* path, const char* fixture)
    {
        // Without the fixture the method returns before touching the route, and the caller can
        // skip the test.
        const auto bytes = UpdaterTests::DfuSeFixture(fixture);
        if (!bytes)
            return false;
        // The string is built from the byte range and not from a C string, so zero bytes in the
        // image do not cut it short.
        m_server.SetRoute(path, LocalHttpServer::Answer(std::string(bytes->begin(), bytes->end())));
        return true;
    }

    // A vector of shared_ptr to the fake does not convert to a vector of shared_ptr to the
    // interface, so the elements are converted one by one. The devices stay shared, and the test
    // goes on watching the same objects that the updater drives.
    static std::vector<std::shared_ptr<Vt::Updater::Models::IDevice>>
    Run(const std::vector<std::shared_ptr<FakeUpdaterDevice>>& devices)
    {
        return {devices.begin(), devices.end()};
    }

    // Pumps until the start has handled every device (each started or failed).
    bool PumpUntilStarted(const std::vector<std::shared_ptr<FakeUpdaterDevice>>& devices)
    {
        // A device that is left Idle satisfies neither half, so this fits only runs that go
        // through all their devices. The cancel tests wait on the log or on the arm count instead.
        return Pump(
            [&]
            {
                return std::all_of(devices.begin(), devices.end(),
                                   [](const auto& d)
                                   { return !d->images.empty() || d->State() == State::Failed; });
            });
    }

    Platform::ManualClock m_clock;
    LocalHttpServer m_server;
    std::shared_ptr<Vt::Products::ProductManager> m_products;
    std::unique_ptr<Vt::Updater::Models::Impl::Updater> m_updater;
};

// This must be a macro: GTEST_SKIP returns from the function it stands in, and inside a helper it
// would leave only the helper. It ends in an open if, so each use needs its own semicolon and must
// not be followed by an else.
#define SERVE_OR_SKIP(path, fixture)                                                                         \
    if (!Serve(path, fixture))                                                                               \
    GTEST_SKIP() << "no DfuSe fixtures: dfu-util's tools are missing (scripts/install-deps adds them)"

TEST_F(UpdaterTest, ThreeDevicesOfOneProductShareOneDownloadAndUpdateSideBySide)
{
    SERVE_OR_SKIP(cTarnB, "two_sections");
    std::vector<std::shared_ptr<FakeUpdaterDevice>> devices;
    for (const char* name : {"A", "B", "C"})
        devices.push_back(std::make_shared<FakeUpdaterDevice>(name, ProductIds::TarnB));
    m_updater->StartUpdating(Run(devices));
    EXPECT_EQ(m_updater->GetState(), State::Busy) << "the directory is being refreshed";
    // A start while a run is busy is ignored. Device D is not looked at again; the proof is the
    // directory count of 2 below, which a second run would have raised.
    m_updater->StartUpdating(Run({std::make_shared<FakeUpdaterDevice>("D", ProductIds::TarnB)}));
    ASSERT_TRUE(PumpUntilStarted(devices));

    EXPECT_EQ(m_server.RequestCount(cTarnB), 1);
    EXPECT_EQ(m_server.RequestCount(cDir), 2) << "fetched, then refreshed by the run";
    for (const auto& device : devices)
    {
        ASSERT_EQ(device->images.size(), 1u);
        // The images are compared as pointers, so this asks for the same object in all three
        // devices and not merely for equal bytes.
        EXPECT_EQ(device->images[0], devices[0]->images[0]) << "one image for the product";
        EXPECT_EQ(device->State(), State::Busy);
    }
    ASSERT_EQ(devices[0]->images[0]->size(), 2u);
    EXPECT_EQ((*devices[0]->images[0])[0].data, UpdaterTests::FixturePattern(3000, 1));

    // The middle device finishes last on purpose: two successes out of three must leave the whole
    // run Busy, whatever the order.
    devices[0]->Finish(State::Success);
    devices[2]->Finish(State::Success);
    EXPECT_EQ(m_updater->GetState(), State::Busy);
    devices[1]->Finish(State::Success);
    // Asking changes the state: the first call after the end gives Success and the next one gives
    // Idle. The two lines cannot be swapped, and a stray GetState before them would use up the
    // result.
    EXPECT_EQ(m_updater->GetState(), State::Success);
    EXPECT_EQ(m_updater->GetState(), State::Idle) << "the result is told once";

    // A second run on the page takes the cached image, after a fresh directory.
    auto again = std::make_shared<FakeUpdaterDevice>("A", ProductIds::TarnB);
    m_updater->StartUpdating(Run({again}));
    ASSERT_TRUE(PumpUntilStarted({again}));
    EXPECT_EQ(m_server.RequestCount(cTarnB), 1);
    EXPECT_EQ(m_server.RequestCount(cDir), 3);
    // The same pointer again shows that the cache hands out the parsed image itself, while the
    // directory count went from 2 to 3.
    EXPECT_EQ(again->images.at(0), devices[0]->images[0]);
}

TEST_F(UpdaterTest, ABadImageFailsOnlyTheDevicesOfItsProduct)
{
    SERVE_OR_SKIP(cTarnB, "two_sections");
    // This file is served properly, so the refusal comes from checking its contents and not from
    // the download.
    SERVE_OR_SKIP(cTarnA, "format_version_2");
    auto good = std::make_shared<FakeUpdaterDevice>("Good", ProductIds::TarnB);
    auto bad = std::make_shared<FakeUpdaterDevice>("Bad", ProductIds::TarnA);
    m_updater->StartUpdating(Run({good, bad}));
    ASSERT_TRUE(PumpUntilStarted({good, bad}));
    EXPECT_TRUE(m_log->Contains("Invalid file format for product 174"));
    EXPECT_EQ(bad->State(), State::Failed);
    EXPECT_TRUE(bad->images.empty()) << "nothing of a refused image reaches its device";
    EXPECT_EQ(good->images.size(), 1u);
    good->Finish(State::Success);
    // One failed device is enough to make the overall result Failed, even though the other one
    // succeeded. The result comes only now because the good device was still updating.
    EXPECT_EQ(m_updater->GetState(), State::Failed);
}

TEST_F(UpdaterTest, AFailedDownloadIsTriedAgainForTheNextDeviceOfItsProduct)
{
    // No route for TarnC's file: 404. TarnD has no file in the directory, 9999 is unknown.
    std::vector<std::shared_ptr<FakeUpdaterDevice>> devices = {
        std::make_shared<FakeUpdaterDevice>("C1", ProductIds::TarnC),
        std::make_shared<FakeUpdaterDevice>("C2", ProductIds::TarnC),
        std::make_shared<FakeUpdaterDevice>("D", ProductIds::TarnD),
        std::make_shared<FakeUpdaterDevice>("X", 9999),
    };
    m_updater->StartUpdating(Run(devices));
    ASSERT_TRUE(PumpUntilStarted(devices));
    // C1 and C2 each cause a request of their own, 2 in all. After a good download the second
    // device would have taken the cached image and the count would be 1, as in the first test.
    EXPECT_EQ(m_server.RequestCount(cTarnC), 2) << "a failed load caches nothing";
    EXPECT_EQ(m_log->Count("Failed to download firmware file for product 28 from Vantrel website"), 2u);
    EXPECT_TRUE(m_log->Contains("Failed to download firmware file for product 6 from Vantrel website"));
    EXPECT_TRUE(m_log->Contains("Failed to download firmware file for product 9999 from Vantrel website"));
    for (const auto& device : devices)
    {
        EXPECT_EQ(device->State(), State::Failed);
        EXPECT_TRUE(device->images.empty());
    }
    EXPECT_EQ(m_updater->GetState(), State::Failed);
}

TEST_F(UpdaterTest, CancelDuringTheDirectoryRefreshArmsNoDevice)
{
    // SetUp's fetch has already been answered, so replacing the route now affects only the refresh
    // that the run makes.
    m_server.SetRoute(cDir, LocalHttpServer::Silent());
    auto device = std::make_shared<FakeUpdaterDevice>("A", ProductIds::TarnB);
    m_updater->StartUpdating(Run({device}));
    // Request 1 was SetUp's, so the second one is the run's refresh. Waiting for it at the server
    // makes sure that the cancel lands while the refresh is still open.
    ASSERT_TRUE(m_server.WaitForRequests(cDir, 2, 10s));
    m_updater->Cancel();
    ASSERT_TRUE(
        Pump([&] { return m_log->Contains("Failed to update product directory from Vantrel website"); }));
    const auto lines = m_log->Lines();
    const auto cancelled = std::find(lines.begin(), lines.end(), "Update cancelled");
    ASSERT_NE(cancelled, lines.end());
    // The search starts at the cancel line, so the failure line counts only if it was logged after
    // it. This pins that Cancel speaks at once and the abandoned refresh reports later.
    EXPECT_NE(std::find(cancelled, lines.end(), "Failed to update product directory from Vantrel website"),
              lines.end());
    EXPECT_EQ(device->arms, 0);
    // The device was not armed yet, so cancelling leaves it Idle and not Failed.
    EXPECT_EQ(device->State(), State::Idle);
    EXPECT_EQ(m_updater->GetState(), State::Idle);
}

TEST_F(UpdaterTest, ADirectoryThatCannotBeReadEndsTheRunBeforeAnyDevice)
{
    m_server.SetRoute(cDir, LocalHttpServer::Answer("", 500));
    auto device = std::make_shared<FakeUpdaterDevice>("A", ProductIds::TarnB);
    m_updater->StartUpdating(Run({device}));
    ASSERT_TRUE(Pump([&] { return m_log->Contains("Update cancelled"); }));
    // The whole log is compared, so the order matters and an extra line fails the test. The run
    // ends with the cancel line although nobody called Cancel.
    EXPECT_EQ(m_log->Lines(),
              (std::vector<std::string>{"The product directory was not read: " + m_server.BaseUrl() +
                                            "fw/updater/dir.txt: HTTP status 500",
                                        "Failed to update product directory from Vantrel website",
                                        "Update cancelled"}));
    EXPECT_EQ(device->arms, 0);
    EXPECT_EQ(m_updater->GetState(), State::Idle);
}

TEST_F(UpdaterTest, CancelDuringALoadFailsTheArmedDevicesAndArmsNoMore)
{
    SERVE_OR_SKIP(cTarnB, "two_sections");
    m_server.SetRoute(cTarnA, LocalHttpServer::Silent());
    // TarnC gets a good file so that its request count of 0 at the end can only come from the
    // cancel, not from a missing route.
    SERVE_OR_SKIP(cTarnC, "two_sections");
    std::vector<std::shared_ptr<FakeUpdaterDevice>> devices = {
        std::make_shared<FakeUpdaterDevice>("B", ProductIds::TarnB),
        std::make_shared<FakeUpdaterDevice>("A", ProductIds::TarnA),
        std::make_shared<FakeUpdaterDevice>("C", ProductIds::TarnC),
    };
    m_updater->StartUpdating(Run(devices));
    // Devices are handled in list order. Once A is armed and its request has reached the server, B
    // is already updating and C has not been touched, which is the point where cancelling has to
    // treat all three differently.
    ASSERT_TRUE(Pump([&] { return devices[1]->arms == 1 && m_server.RequestCount(cTarnA) == 1; }));
    EXPECT_EQ(m_updater->GetState(), State::Busy);
    m_updater->Cancel();
    // Nothing is pumped between Cancel and these checks, so armed devices must fail within the
    // call itself.
    EXPECT_EQ(devices[0]->State(), State::Failed) << "already updating";
    EXPECT_EQ(devices[1]->State(), State::Failed);
    EXPECT_TRUE(m_log->Contains("Update cancelled"));
    // The abandoned load comes back with nothing and the run goes no further.
    ASSERT_TRUE(Pump(
        [&] {
            return m_log->Contains("Failed to download firmware file for product 174 from Vantrel website");
        }));
    // Runs whatever is still queued, so a run that wrongly went on to C would show in the checks
    // below.
    m_dispatcher->RunAll();
    EXPECT_TRUE(devices[1]->images.empty());
    EXPECT_EQ(devices[2]->arms, 0);
    EXPECT_EQ(devices[2]->State(), State::Idle);
    EXPECT_EQ(m_server.RequestCount(cTarnC), 0);
    // A cancelled run ends Idle, although two of its devices are Failed; only a run that goes to
    // its end reports Failed.
    EXPECT_EQ(m_updater->GetState(), State::Idle);
}

} // namespace
