// A whole run end to end: the product directory and one DfuSe file from a local HTTP server,
// three updater devices on the real hub, three simulated devices on loopback that take the
// image and verify it.
#include "DfuSeFixtures.h"
#include "platform/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/UpdaterDeviceFixture.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductManager.h"
#include "vt/updater/models/impl/Updater.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using namespace TestSupport;
using Vt::Updater::Models::DeviceUpdateState;

// The clock is given to the product manager and, as a tick source, to the device factory, so both
// go by one time. The test does not move it, so the waits below are bounded by the dispatcher's
// own limits.
class UpdaterEndToEndTest : public HubFixture
{
protected:
    Platform::ManualClock m_clock;
    LocalHttpServer m_server;
};

TEST_F(UpdaterEndToEndTest, ThreeDevicesOfOneProductAreUpdatedFromOneDownload)
{
    const auto file = UpdaterTests::DfuSeFixture("two_sections");
    if (!file)
        GTEST_SKIP() << "no DfuSe fixtures: dfu-util's tools are missing (scripts/install-deps adds them)";
    // Both routes must stand before the fetch below. The directory line pairs a product id in hex
    // with a file name, so the updater later asks for tarnb.dfu next to the updater folder.
    m_server.SetRoute("/fw/updater/dir.txt", LocalHttpServer::Answer("b1:1:1.0.0:tarnb.dfu\n"));
    m_server.SetRoute("/fw/tarnb.dfu", LocalHttpServer::Answer(std::string(file->begin(), file->end())));
    auto products = std::make_shared<Vt::Products::ProductManager>(
        m_server.BaseUrl() + "fw", std::make_shared<Platform::HttpClient>(5s), m_clock);
    products->FetchProductInfos();
    ASSERT_TRUE(m_dispatcher->RunUntil([&] { return products->HasInfos(); }, 10s));

    StartHub();
    // The deleter does nothing because m_hub keeps ownership; an ordinary shared_ptr here would
    // delete the hub a second time.
    std::shared_ptr<Vt::Network::IUdpHub> hub(m_hub.get(), [](Vt::Network::IUdpHub*) {});
    Vt::Updater::Models::Impl::DeviceFactory factory({hub}, m_clock.TickSource());
    std::vector<std::unique_ptr<SimulatedDevice>> sims;
    std::vector<std::shared_ptr<Vt::Updater::Models::IDevice>> devices;
    std::vector<std::unique_ptr<UpdateDriver>> drivers;
    for (int i = 0; i < 3; ++i)
    {
        sims.push_back(std::make_unique<SimulatedDevice>());
        SimulatedDevice::UpdateBehaviour behaviour;
        // This differs from whatever the update itself sends, so reading 0x1100 back at the end
        // shows that the unit has taken up its new version.
        behaviour.firmwareVersionAfterUpdate = 0x1100;
        sims.back()->SetUpdateBehaviour(behaviour);
        // GetInfo relies on the directory awaited above. The endpoint is the simulated device's
        // own loopback address and port, which ties unit i to simulator i for the checks by index
        // below.
        auto identity = std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
            0x100 + i, "Unit " + std::to_string(i), products->GetInfo(Vt::Products::ProductIds::TarnB),
            Vt::Common::Endpoint(sims.back()->IpBe(), sims.back()->Port()), Vt::Common::Endpoint(), false);
        devices.push_back(factory.CreateDevice(identity));
        drivers.push_back(std::make_unique<UpdateDriver>(devices.back()));
        devices.back()->Start();
        devices.back()->OnPoll(m_clock.TickCount());
        ASSERT_TRUE(sims.back()->WaitForController());
    }

    Vt::Updater::Models::Impl::Updater updater(products);
    updater.StartUpdating(devices);
    // The wait looks at the devices and not at the updater, because GetState tells a finished
    // result only once and the check below needs it.
    ASSERT_TRUE(m_dispatcher->RunUntil(
        [&]
        {
            return std::all_of(devices.begin(), devices.end(),
                               [](const auto& d) { return d->State() == DeviceUpdateState::Success; });
        },
        20s));
    EXPECT_EQ(updater.GetState(), DeviceUpdateState::Success);
    EXPECT_EQ(m_server.RequestCount("/fw/tarnb.dfu"), 1);
    for (std::size_t i = 0; i < sims.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto sections = sims[i]->UpdateSections();
        ASSERT_EQ(sections.size(), 2u);
        // The sections must arrive apart: 3000 bytes from 0x08000000 end at 0x08000BB8, well below
        // the second address, and the gap is not sent as data.
        EXPECT_EQ(sections[0].address, 0x08000000u);
        EXPECT_EQ(sections[0].data, UpdaterTests::FixturePattern(3000, 1));
        EXPECT_EQ(sections[1].address, 0x08020000u);
        EXPECT_EQ(sections[1].data, UpdaterTests::FixturePattern(400, 2));
        EXPECT_EQ(drivers[i]->percents.back(), 100u);
    }
    // The unit tells its new firmware when it is asked again.
    Peer asker("127.0.0.1");
    const Bytes getInfo{'V', 'T', ' ', 'C', 't', 'r', 'l', 0, 16, 0, SimulatedDevice::OpGetInfo,
                        0,   0,   0,   0,   0};
    asker.SendTo(getInfo, {sims[0]->IpBe(), sims[0]->Port()});
    const auto info = asker.Receive();
    ASSERT_TRUE(info);
    // The version is read from bytes 16 and 17, so the answer needs at least 18.
    ASSERT_GE(info->bytes.size(), 18u);
    EXPECT_EQ(Le16(info->bytes, 16), 0x1100u);
    // Each driver was made on a device, so drivers go first. An early return through an ASSERT
    // keeps that order, since locals are destroyed in reverse.
    drivers.clear();
    devices.clear();
}

} // namespace
