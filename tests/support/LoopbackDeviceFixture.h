#pragma once
// The real UDP hub on loopback, a simulated device to talk to and a real device model of the
// framework (transport, status receiver, device state, command sender) sharing the hub: what the
// device framework's loopback tests and the view models of a device panel stand on, end to end.
#include "support/DeviceDatagrams.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/HubFixture.h"
#include "support/MakeIdentity.h"
#include "support/PlainReceiver.h"
#include "support/SimulatedDevice.h"
#include "vt/device/models/impl/Device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace TestSupport
{

// What a model offers beyond the framework's defaults.
struct ModelChoices
{
    std::vector<Vt::Device::Types::AdcFilter> adcFilters;
    std::vector<Vt::Device::Types::DacFilter> dacFilters;
    std::vector<Vt::Device::Types::Srate> srateChoices;
    std::vector<Vt::Device::Types::ClockSource> clockSourceChoices;
};

// The discovery list's entry for the device the fixture builds.
inline std::shared_ptr<FakeDeviceDescriptor> StageLeftDescriptor()
{
    auto descriptor = std::make_shared<FakeDeviceDescriptor>();
    descriptor->m_danteId = 0x1122334455667788ull;
    descriptor->m_productInfo = std::make_shared<FakeProductInfo>();
    descriptor->m_friendlyName = "Stage Left";
    descriptor->m_hostName = "stage-left";
    return descriptor;
}

class LoopbackDeviceFixture : public HubFixture
{
protected:
    ~LoopbackDeviceFixture() override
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

    // Starts the simulated device, the hub and a framework device model for it (not started).
    void Build(const SimulatedDeviceConfig& config = {}, const ModelChoices& choices = {},
               std::shared_ptr<Vt::Products::IProductInfo> product = nullptr)
    {
        StartSimulatedDevice(config);
        auto info = std::make_shared<Vt::Device::Models::DeviceInfo>(
            SimulatedIdentity(std::move(product)), config.numRxChannels, config.numTxChannels,
            choices.adcFilters, choices.dacFilters, choices.srateChoices, choices.clockSourceChoices, false,
            false);
        auto state =
            std::make_unique<Vt::Device::Models::Impl::DeviceState>(std::make_unique<PlainReceiver>(), *info);
        SetDevice(std::make_shared<Vt::Device::Models::Impl::Device>(
            std::make_unique<Vt::Device::Models::Impl::CommandSender>(), std::move(state), info,
            SharedHub()));
    }

    // Builds, starts and reads every report of the device once.
    void Open(const SimulatedDeviceConfig& config = {}, const ModelChoices& choices = {})
    {
        Build(config, choices);
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
        ASSERT_TRUE(SyncReports());
    }

    // One poll at `now`, and its answer (when the device answers).
    bool PollAndAnswer(std::uint32_t now)
    {
        const int before = m_configAnswers.load();
        m_device->OnPoll(now);
        return PumpUntil([&] { return m_configAnswers.load() > before; });
    }

    // One poll and its answer. Everything sent before it has reached the device by then, and
    // everything the device sent before the answer has been handled.
    bool PollAndAnswer()
    {
        m_now += 1000;
        return PollAndAnswer(m_now);
    }

    // Status packets until the device state holds the device's current generation of every
    // framework report (unit, input and output names).
    bool SyncReports()
    {
        auto& rx = m_device->DeviceState().StatusReceiver();
        const auto stale = [&]
        {
            int n = 0;
            for (std::uint8_t type = 1; type <= 3; ++type)
                n += rx.GetReportGeneration(type) != m_sim->Generation(type) ? 1 : 0;
            return n;
        };
        // Each status asks for at most two changed reports.
        for (int i = 0; i < 3 && stale() > 0; ++i)
        {
            const int expected = std::max(0, stale() - 2);
            m_sim->SendStatus();
            PumpUntil([&] { return stale() <= expected; });
        }
        return stale() == 0 && PollAndAnswer();
    }

    std::size_t Commands() const { return m_sim->CountReceived(SimulatedDevice::OpSetControl); }
    Bytes LastCommand() const { return m_sim->Received(SimulatedDevice::OpSetControl).back().payload; }

    std::unique_ptr<SimulatedDevice> m_sim;
    std::shared_ptr<Vt::Device::Models::Impl::Device> m_device;
    std::atomic<int> m_configAnswers{0};
    std::uint32_t m_now = 0;

private:
    Vt::Lib::Subscription m_answers;
};

} // namespace TestSupport
