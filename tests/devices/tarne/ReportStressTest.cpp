// The Settings report under load: reports parsed on a receive thread much faster than the UI
// thread takes them. The UI must end in the device's last state and must have seen every change
// in order, each event with the value its report brought.
#include "TarnETestSupport.h"
#include "support/UiThreadFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace TarnETests
{
namespace
{

class TarnEReportStressTest : public TestSupport::UiThreadFixture
{
protected:
    // Report i: the choices, the DAC level and pair 5's receive rate go round in short cycles, so
    // a report often equals one the UI has not taken yet.
    static SettingsReport ReportNumber(std::uint32_t i)
    {
        return SettingsReport()
            .Choices(static_cast<std::uint16_t>(i % 5))
            .DacLevel(static_cast<std::uint8_t>(i % 2))
            .RxSrate(5, static_cast<std::uint8_t>(i / 3 % 2));
    }

    std::shared_ptr<TestSupport::FakeHub> hub = std::make_shared<TestSupport::FakeHub>();
    Devices::TarnE::Models::Impl::Device device{
        TestSupport::MakeIdentity(TestSupport::cEp0, Vt::Common::Endpoint()), hub};
};

TEST_F(TarnEReportStressTest, TheUiEndsInTheLastReportAfterSeeingEveryChangeInOrder)
{
    constexpr std::uint32_t cReports = 3001;
    auto& state = device.DeviceState();
    std::vector<ReportArgs> events;
    auto subscription =
        state.FunctionState().OnReport().Subscribe([&](const ReportArgs& e) { events.push_back(e); });

    std::atomic<bool> done{false};
    std::thread receive(
        [&]
        {
            for (std::uint32_t i = 0; i < cReports; ++i)
                state.ParseReport(4, static_cast<std::uint8_t>(i + 1), ReportNumber(i).bytes);
            done.store(true);
        });
    // One hand-over per turn while the reports pour in.
    while (!done.load())
    {
        m_dispatcher->RunOne();
        std::this_thread::yield();
    }
    receive.join();
    m_dispatcher->RunAll();

    // Every change of the DAC level and of pair 5's rate, with the values in the order sent.
    std::vector<std::uint16_t> dacLevels;
    std::vector<std::uint16_t> rates;
    for (const auto& e : events)
    {
        if (e.opcode == Op::DacLevel)
            dacLevels.push_back(e.value);
        if (e.opcode == Op::InputSrate)
            rates.push_back(e.value);
    }
    std::vector<std::uint16_t> sentDacLevels;
    std::vector<std::uint16_t> sentRates;
    for (std::uint32_t i = 1; i < cReports; ++i)
    {
        sentDacLevels.push_back(static_cast<std::uint16_t>(i % 2));
        if (i % 3 == 0)
            sentRates.push_back(static_cast<std::uint16_t>(i / 3 % 2));
    }
    EXPECT_EQ(dacLevels, sentDacLevels);
    EXPECT_EQ(rates, sentRates);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), Ev(Op::InputSrate, 5, (cReports - 1) / 3 % 2))
        << "the last report's last change";

    // What the UI holds is the last report.
    const std::uint32_t last = cReports - 1;
    events.clear();
    state.FunctionState().ForceUpdate();
    ASSERT_EQ(events.size(), 13u);
    EXPECT_EQ(events[0], Ev(Op::InputChoices, 0, last % 5));
    EXPECT_EQ(events[3], Ev(Op::DacLevel, 0, last % 2));
    EXPECT_EQ(events[5 + 5], Ev(Op::InputSrate, 5, last / 3 % 2));
}

} // namespace
} // namespace TarnETests
