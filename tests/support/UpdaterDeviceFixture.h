#pragma once
// The updater's devices against simulated devices over the real UDP hub on loopback, on a
// manual clock: the test plays the maintenance page, which polls every device once a second
// and asks for the next block after every progress report.
#include "support/LoopbackDeviceFixture.h"
#include "support/ManualClock.h"
#include "vt/lib/Crc.h"
#include "vt/updater/models/impl/DeviceFactory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace TestSupport
{

// What one updater device reported, and the page's part: the next block after every progress.
class UpdateDriver
{
public:
    explicit UpdateDriver(std::shared_ptr<Vt::Updater::Models::IDevice> device) : m_device(std::move(device))
    {
        m_progress = m_device->OnProgressPercent().Subscribe(
            [this](std::uint32_t percent)
            {
                percents.push_back(percent);
                m_device->ContinueUpdating();
            });
        m_state = m_device->OnStateChanged().Subscribe([this](Vt::Updater::Models::DeviceUpdateState state)
                                                       { states.push_back(state); });
    }

    Vt::Updater::Models::IDevice& Device() { return *m_device; }

    std::vector<std::uint32_t> percents;
    std::vector<Vt::Updater::Models::DeviceUpdateState> states;

private:
    std::shared_ptr<Vt::Updater::Models::IDevice> m_device;
    Vt::Lib::Subscription m_progress;
    Vt::Lib::Subscription m_state;
};

// A firmware image from sections of the given sizes in bytes, each at its address, filled with
// a pattern, each with its checksum.
inline Vt::Updater::Models::FirmwareImage
MakeImage(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& addressAndSize)
{
    auto image = std::make_shared<std::vector<Vt::Updater::Models::ImageElement>>();
    std::uint8_t fill = 0x11;
    for (const auto& [address, size] : addressAndSize)
    {
        Vt::Updater::Models::ImageElement element;
        element.data.resize(size);
        for (std::uint32_t i = 0; i < size; ++i)
            element.data[i] = static_cast<std::uint8_t>(fill + i * 7);
        element.section = {address, size, Vt::Lib::Crc::CalculateCrcStm32(element.data)};
        image->push_back(std::move(element));
        fill = static_cast<std::uint8_t>(fill + 0x22);
    }
    return image;
}

class UpdaterDeviceFixture : public LoopbackDeviceFixture
{
protected:
    using DeviceUpdateState = Vt::Updater::Models::DeviceUpdateState;
    using UpdatePhase = Vt::Updater::Models::UpdatePhase;

    // A simulated device of the given behaviour and an updater device for it (started), which
    // the device has heard once, so it knows where to send its replies. A test asserts on it:
    // ASSERT_TRUE(BuildUpdater()).
    [[nodiscard]] ::testing::AssertionResult
    BuildUpdater(SimulatedDevice::UpdateBehaviour behaviour = {},
                 Vt::Products::HipType hip = Vt::Products::HipType::Bhip)
    {
        StartSimulatedDevice({});
        m_sim->SetUpdateBehaviour(std::move(behaviour));
        Vt::Updater::Models::Impl::DeviceFactory factory({SharedHub()}, m_clock.TickSource());
        m_updater = std::dynamic_pointer_cast<Vt::Updater::Models::Impl::Device>(
            factory.CreateDevice(SimulatedIdentity(std::make_shared<FakeProductInfo>(hip))));
        m_driver = std::make_unique<UpdateDriver>(m_updater);
        m_updater->Start();
        if (!Poll())
            return ::testing::AssertionFailure() << "the simulated device never heard the updater's poll";
        return ::testing::AssertionSuccess();
    }

    // Polls of the page's timer at the clock's time until the simulated device has heard one. A
    // loaded machine can keep a datagram or the device's thread back for seconds: the page
    // polls again, as its timer would, for as long as the fixture's other waits (10 s).
    bool Poll()
    {
        const std::size_t heard = m_sim->CountReceived(SimulatedDevice::OpGetConfig);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do
        {
            m_updater->OnPoll(m_clock.TickCount());
            if (m_sim->WaitForReceived(SimulatedDevice::OpGetConfig, heard + 1, std::chrono::seconds(1)))
                return true;
        } while (std::chrono::steady_clock::now() < giveUp);
        return false;
    }

    // Moves the clock on and polls.
    void AdvanceAndPoll(std::uint32_t ms)
    {
        m_clock.Advance(ms);
        m_updater->OnPoll(m_clock.TickCount());
    }

    bool PumpUntilState(DeviceUpdateState state)
    {
        return PumpUntil([&] { return m_updater->State() == state; }, std::chrono::seconds(10));
    }

    // Sends a progress reply from the simulated device, as the unit would.
    void Reply(const Bytes& payload)
    {
        m_sim->SendRaw(m_sim->MakeDatagram(SimulatedDevice::OpUpdateProgress, payload));
    }

    ~UpdaterDeviceFixture() override
    {
        m_driver.reset();
        m_updater.reset();
    }

    Platform::ManualClock m_clock{1000};
    std::shared_ptr<Vt::Updater::Models::Impl::Device> m_updater;
    std::unique_ptr<UpdateDriver> m_driver;
};

} // namespace TestSupport
