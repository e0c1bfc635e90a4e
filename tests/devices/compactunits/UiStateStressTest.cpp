// The Ui state against a device that reports faster than the UI thread runs: reports parsed on a
// receive thread queue up while the user keeps turning a pot, and the panel ends in the device's
// last report, the last events raised showing it; a report that repeats it after the user's
// last turn sets that turn back.
#include "CompactTestSupport.h"
#include "devices/vennic/models/UiReportType.h"
#include "support/UiThreadFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace
{

using namespace CompactTests;
using Code = Devices::Vennic::Models::UiReportType;

class CompactUiStressTest : public TestSupport::UiThreadFixture
{
};

TEST_F(CompactUiStressTest, ThePanelEndsInTheDevicesLastReportWhileTheUserTurnsAPotMeanwhile)
{
    auto device = cVennic.make(TestSupport::MakeIdentity(), std::make_shared<TestSupport::FakeHub>());
    auto& state = device->DeviceState().UiState();
    const auto potModes = [&state]
    {
        std::uint32_t word = 0;
        for (std::uint32_t pot = 0; pot < 8; ++pot)
            word |= state.GetPotMode(pot) << (2 * pot);
        return word;
    };
    // What the panel read as each event was raised.
    std::vector<std::uint8_t> volumesSeen;
    std::vector<std::uint32_t> potModesSeen;
    auto subscription = state.OnReport().Subscribe(
        [&](std::int32_t code)
        {
            if (code == static_cast<std::int32_t>(Code::PotVolumes))
                volumesSeen.push_back(state.GetVolume(0));
            if (code == static_cast<std::int32_t>(Code::PotModes))
                potModesSeen.push_back(potModes());
        });

    // Each report has new pot modes; pot 0's volume (0 to 99) repeats four times, and the user
    // sets values of 100 and up, which the device never takes: a repeat must set them back.
    constexpr int cReports = 2000;
    const auto reportOf = [](int i)
    {
        return UiReport24()
            .Volume(0, static_cast<std::uint8_t>((i / 4) % 100))
            .PotModes(static_cast<std::uint16_t>(i));
    };
    const auto last = reportOf(cReports - 1);
    std::atomic<bool> done{false};
    std::promise<void> userMoved;
    std::thread receive(
        [&, moved = userMoved.get_future()]
        {
            for (int i = 0; i < cReports; ++i)
                device->DeviceState().ParseReport(4, static_cast<std::uint8_t>(i), reportOf(i).bytes);
            done = true;
            // Then the device, not taking the user's last turn, reports its values again.
            moved.wait();
            device->DeviceState().ParseReport(4, static_cast<std::uint8_t>(cReports), last.bytes);
        });

    // The UI comes round once a batch has queued up, takes part of it, and the user turns the pot
    // before each report it takes.
    std::uint8_t local = 100;
    for (;;)
    {
        const bool finished = done.load();
        if (!finished)
            m_dispatcher->WaitForPending(32, std::chrono::milliseconds(50));
        if (m_dispatcher->PendingCount() == 0)
        {
            if (finished)
                break;
            continue;
        }
        for (int n = 0; n < 8 && m_dispatcher->PendingCount() > 0; ++n)
        {
            state.SendVolume(0, local);
            local = local == 127 ? 100 : static_cast<std::uint8_t>(local + 1);
            m_dispatcher->RunOne();
        }
    }
    const std::uint8_t lastVolume = last.bytes[4];
    const std::uint32_t lastPotModes = static_cast<std::uint16_t>(cReports - 1);
    EXPECT_EQ(state.GetVolume(0), lastVolume);
    EXPECT_EQ(potModes(), lastPotModes);

    state.SendVolume(0, 120);
    userMoved.set_value();
    receive.join();
    m_dispatcher->RunAll();
    EXPECT_EQ(state.GetVolume(0), lastVolume) << "the repeated report sets the user's turn back";
    EXPECT_EQ(potModes(), lastPotModes);
    ASSERT_FALSE(volumesSeen.empty());
    ASSERT_FALSE(potModesSeen.empty());
    EXPECT_EQ(volumesSeen.back(), lastVolume);
    EXPECT_EQ(potModesSeen.back(), lastPotModes);
}

} // namespace
