#pragma once
// The real UDP hub on loopback, a simulated device to talk to and the device model under test
// sharing the hub: what the device framework's loopback tests stand on.
#include "DeviceTestSupport.h"
#include "support/HubFixture.h"
#include "support/SimulatedDevice.h"
#include "vt/device/models/impl/Device.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace DeviceTests
{

class DeviceLoopbackFixture : public TestSupport::HubFixture
{
protected:
    using SimulatedDevice = TestSupport::SimulatedDevice;
    using SimulatedDeviceConfig = TestSupport::SimulatedDeviceConfig;

    ~DeviceLoopbackFixture() override
    {
        m_answers = {};
        m_device.reset();
        m_sim.reset();
    }

    // Starts the simulated device, then the hub.
    void StartSimulatedDevice(const SimulatedDeviceConfig& config)
    {
        m_sim = std::make_unique<SimulatedDevice>(config);
        StartHub();
    }

    // "Stage Left" as discovery found it: at the simulated device on the primary network only,
    // of the product given (the fake row when none is).
    std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity>
    SimulatedIdentity(std::shared_ptr<const Vt::Products::IProductInfo> product = nullptr)
    {
        if (!product)
            product = std::make_shared<FakeProductInfo>();
        return std::make_shared<Vt::Device::Models::Impl::DeviceIdentity>(
            0x1122334455667788ull, "Stage Left", std::move(product),
            Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port()), Vt::Common::Endpoint(), false);
    }

    // The device under test; its configuration answers are counted for PollAndAnswer.
    void SetDevice(std::shared_ptr<Vt::Device::Models::Impl::Device> device)
    {
        m_device = std::move(device);
        m_answers = m_device->Transport().OnConfig().Subscribe(
            [this](const Vt::Lib::NativeReader&, const Vt::Device::Models::Protocol::Raw::Header&)
            { ++m_configAnswers; });
    }

    // The hub lives in the fixture; the device shares it without owning it.
    std::shared_ptr<Vt::Network::IUdpHub> SharedHub()
    {
        return std::shared_ptr<Vt::Network::IUdpHub>(m_hub.get(), [](Vt::Network::IUdpHub*) {});
    }

    // Runs the UI queue until the condition holds (or the time is up).
    bool PumpUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(3000))
    {
        return m_dispatcher->RunUntil(condition, timeout);
    }

    // One poll, and its answer (when the device answers).
    bool PollAndAnswer(std::uint32_t now)
    {
        const int before = m_configAnswers.load();
        m_device->OnPoll(now);
        return PumpUntil([&] { return m_configAnswers.load() > before; });
    }

    std::unique_ptr<SimulatedDevice> m_sim;
    std::shared_ptr<Vt::Device::Models::Impl::Device> m_device;
    std::atomic<int> m_configAnswers{0};

private:
    Vt::Lib::Subscription m_answers;
};

} // namespace DeviceTests
