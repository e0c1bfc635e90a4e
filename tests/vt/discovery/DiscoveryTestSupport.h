#pragma once
// What the discovery tests share: a UI thread drained by the test, the settings store in memory,
// the log, a finder the test drives by hand and a wait that keeps the UI queue running.
#include "support/Loopback.h"
#include "support/ManualDispatcher.h"
#include "support/MemorySettings.h"
#include "support/RecordingLog.h"
#include "vt/common/UiContext.h"
#include "vt/discovery/DiscoverySettings.h"
#include "vt/discovery/IDeviceFinder.h"
#include "vt/discovery/IDiscoveryInfo.h"
#include "vt/lib/AppSettings.h"
#include "vt/network/SaeaPool.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace DiscoveryTests
{

using TestSupport::Ip;

// A finder whose reports the test makes; counts what the detector asks of it.
class ManualFinder : public Vt::Discovery::IDeviceFinder
{
public:
    const DeviceFoundEvent& OnDeviceFound() const override { return m_found; }
    void Start() override { ++starts; }
    void Stop() override { ++stops; }
    void Refresh(std::uint32_t) override { ++refreshes; }

    void Report(std::uint32_t ipBe) { m_found.Raise(ipBe); }

    int starts = 0;
    int stops = 0;
    int refreshes = 0;

private:
    DeviceFoundEvent m_found;
};

// A copy of what a detector event carried.
struct SeenInfo
{
    explicit SeenInfo(const Vt::Discovery::IDiscoveryInfo& info)
        : danteId(info.DanteId()), endpoint(info.Endpoint()), friendlyName(info.FriendlyName()),
          hostName(info.HostName()), productId(info.ProductId()), variantId(info.VariantId()),
          dntVersion(info.DntVersion()), dfuVersion(info.DfuVersion()), dfu2Version(info.Dfu2Version()),
          protocolVersion(info.ProtocolVersion()), isFake(info.IsFake()),
          isDntUpdateable(info.IsDntUpdateable()), isDfuUpdateable(info.IsDfuUpdateable()),
          isDfu2Updateable(info.IsDfu2Updateable())
    {
    }

    std::uint64_t danteId;
    Vt::Common::Endpoint endpoint;
    std::string friendlyName;
    std::string hostName;
    std::uint32_t productId;
    std::uint32_t variantId;
    std::uint16_t dntVersion;
    std::uint16_t dfuVersion;
    std::uint16_t dfu2Version;
    std::uint8_t protocolVersion;
    bool isFake;
    bool isDntUpdateable;
    bool isDfuUpdateable;
    bool isDfu2Updateable;
};

class DiscoveryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        log = TestSupport::RecordingLog::Install();
        dispatcher = std::make_shared<Platform::ManualDispatcher>();
        Vt::Common::UiContext::Initialise(dispatcher);
        settingsContainer = std::make_shared<Platform::MemorySettings>();
        Vt::Lib::AppSettings::ResetForTesting(settingsContainer);
        setter = &Vt::Lib::AppSettings::Initialise();
        Vt::Discovery::DiscoverySettings::Initialise(*setter);
        pool = std::make_shared<Vt::Network::SaeaPool>(5, 40);
    }

    void TearDown() override
    {
        dispatcher->RunAll();
        Vt::Common::UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
    }

    // Runs the UI queue until the condition holds; false after the time-out.
    bool RunUntil(const std::function<bool()>& condition,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        return dispatcher->RunUntil(condition, timeout);
    }

    std::shared_ptr<TestSupport::RecordingLog> log;
    std::shared_ptr<Platform::ManualDispatcher> dispatcher;
    std::shared_ptr<Platform::MemorySettings> settingsContainer;
    Vt::Lib::AppSettings::ISetter* setter = nullptr;
    std::shared_ptr<Vt::Network::SaeaPool> pool;
};

} // namespace DiscoveryTests
