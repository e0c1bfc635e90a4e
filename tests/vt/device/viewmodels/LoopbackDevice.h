#pragma once
// A real device model (transport, status receiver, device state, command sender) over the
// real UDP hub, talking to the simulated device on loopback: what the view models of a device
// panel stand on, end to end, and the discovery entry a panel is opened from.
#include "../DeviceLoopbackFixture.h"
#include "support/FakeDeviceDescriptor.h"
#include "vt/common/viewmodels/INavigator.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ViewModelTests
{

using namespace std::chrono_literals;
using Bytes = DeviceTests::Bytes;
using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;

// What a model offers beyond the framework's defaults.
struct ModelChoices
{
    std::vector<Vt::Device::Types::AdcFilter> adcFilters;
    std::vector<Vt::Device::Types::DacFilter> dacFilters;
    std::vector<Vt::Device::Types::Srate> srateChoices;
    std::vector<Vt::Device::Types::ClockSource> clockSourceChoices;
};

class RecordingNavigator final : public Vt::Common::ViewModels::INavigator
{
public:
    void NavigateTo(std::int32_t where) override { targets.push_back(where); }
    std::vector<std::int32_t> targets;
};

// Property names a view model raised.
class PropertyLog
{
public:
    explicit PropertyLog(const Vt::Lib::INotifyPropertyChanged& source)
        : m_subscription(
              source.PropertyChanged().Subscribe([this](std::string_view name) { names.emplace_back(name); }))
    {
    }
    std::size_t Count(const std::string& name) const
    {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> names;

private:
    Vt::Lib::Subscription m_subscription;
};

// The discovery list's entry for the device the fixture builds.
inline std::shared_ptr<TestSupport::FakeDeviceDescriptor> StageLeftDescriptor()
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_danteId = 0x1122334455667788ull;
    descriptor->m_productInfo = std::make_shared<TestSupport::FakeProductInfo>();
    descriptor->m_friendlyName = "Stage Left";
    descriptor->m_hostName = "stage-left";
    return descriptor;
}

class LoopbackDeviceFixture : public DeviceTests::DeviceLoopbackFixture
{
protected:
    // Starts the simulated device, the hub and a device model for it (not started).
    void Build(const SimulatedDeviceConfig& config = {}, const ModelChoices& choices = {},
               std::shared_ptr<Vt::Products::IProductInfo> product = nullptr)
    {
        StartSimulatedDevice(config);
        auto info = std::make_shared<Vt::Device::Models::DeviceInfo>(
            SimulatedIdentity(std::move(product)), config.numRxChannels, config.numTxChannels,
            choices.adcFilters, choices.dacFilters, choices.srateChoices, choices.clockSourceChoices, false,
            false);
        auto state = std::make_unique<Vt::Device::Models::Impl::DeviceState>(
            std::make_unique<DeviceTests::PlainReceiver>(), *info);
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

    using DeviceLoopbackFixture::PollAndAnswer;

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

    std::uint32_t m_now = 0;
};

} // namespace ViewModelTests
