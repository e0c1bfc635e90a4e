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

// The fixture's hub as the device under test sees it: every datagram goes to the real hub, and
// the configuration requests to one address are counted on the way out.
class RequestCountingHub final : public Vt::Network::IUdpHub
{
public:
    explicit RequestCountingHub(Vt::Network::IUdpHub& hub) : m_hub(hub) {}

    void CountRequestsTo(std::uint32_t ipBe) { m_countedIpBe = ipBe; }
    int ConfigRequests() const { return m_configRequests.load(); }

    bool Subscribe(std::uint32_t ipBe, std::shared_ptr<Vt::Network::IUdpReceiver> receiver) override
    {
        return m_hub.Subscribe(ipBe, std::move(receiver));
    }
    void Unsubscribe(std::uint32_t ipBe, const Vt::Network::IUdpReceiver* receiver) override
    {
        m_hub.Unsubscribe(ipBe, receiver);
    }
    void Send(std::span<const std::uint8_t> data, const Vt::Common::Endpoint& endpoint) override
    {
        if (endpoint.IpBe() == m_countedIpBe.load() && data.size() >= 16 && data[10] == WGetConfig)
            ++m_configRequests;
        m_hub.Send(data, endpoint);
    }

private:
    Vt::Network::IUdpHub& m_hub;
    std::atomic<std::uint32_t> m_countedIpBe{0};
    std::atomic<int> m_configRequests{0};
};

class LoopbackDeviceFixture : public HubFixture
{
protected:
    ~LoopbackDeviceFixture() override
    {
        m_answers = {};
        m_device.reset();
        m_countingHub.reset();
        m_sim.reset();
    }

    // Starts the simulated device, then the hub.
    void StartSimulatedDevice(const SimulatedDeviceConfig& config)
    {
        m_sim = std::make_unique<SimulatedDevice>(config);
        StartHub();
        m_countingHub = std::make_shared<RequestCountingHub>(*m_hub);
        m_countingHub->CountRequestsTo(m_sim->IpBe());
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

    // The hub lives in the fixture; the device shares it without owning it. Configuration
    // requests to the simulated device are counted on their way through.
    std::shared_ptr<Vt::Network::IUdpHub> SharedHub()
    {
        if (m_countingHub)
            return m_countingHub;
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

    // Runs the UI queue until the simulated device has heard every configuration request sent
    // to it so far and each answer it sent has been handled here: no answer is still on its
    // way to change the device's state later.
    bool AwaitAnswers()
    {
        return PumpUntil(
            [&]
            {
                return m_sim->CountReceived(SimulatedDevice::OpGetConfig) >=
                           static_cast<std::size_t>(m_countingHub->ConfigRequests()) &&
                       static_cast<std::size_t>(m_configAnswers.load()) >= m_sim->ConfigAnswers();
            });
    }

    // One poll at `now` and its answer (when the device answers), after the answers to every
    // request sent before it.
    bool PollAndAnswer(std::uint32_t now)
    {
        const std::size_t answered = m_sim->ConfigAnswers();
        m_device->OnPoll(now);
        return AwaitAnswers() && m_sim->ConfigAnswers() > answered;
    }

    // One poll and its answer. Everything sent before it has reached the device by then, and
    // everything the device sent before the answer has been handled.
    bool PollAndAnswer()
    {
        m_now += 1000;
        const std::size_t answered = m_sim->ConfigAnswers();
        if (PollAndAnswer(m_now))
            return true;
        // Under a heavily loaded machine a poll or its answer can miss the wait; the program polls
        // again a second later, and so does this, then waits for an answer it has handled.
        m_now += 1000;
        m_device->OnPoll(m_now);
        return PumpUntil(
            [&]
            {
                return m_sim->ConfigAnswers() > answered &&
                       static_cast<std::size_t>(m_configAnswers.load()) >= m_sim->ConfigAnswers();
            });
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
    std::shared_ptr<RequestCountingHub> m_countingHub;
    Vt::Lib::Subscription m_answers;
};

} // namespace TestSupport
