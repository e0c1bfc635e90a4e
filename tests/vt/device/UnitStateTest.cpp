/*
 * Feeds 16-byte unit reports, built by UnitReport, to a UnitState and checks which events its
 * subscribers get. Each accepted report is compared with the values already held, zero at the
 * start, and differences are announced in field order, then flag by flag. The fixture tests see
 * their events as soon as the call returns, so they clear the recorded list after a priming report
 * to isolate the next step. The last test installs a dispatcher and reports from another thread,
 * where delivery waits until the queue is run.
 */
#include "vt/device/models/impl/UnitState.h"

#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace
{

using Vt::Device::Models::UnitStateArgs;
using Vt::Device::Models::Impl::UnitState;
using Op = UnitStateArgs::Opcode;
using Bytes = std::vector<std::uint8_t>;

// sampleRate LE32, srateChoice, clockSource, clockSourceChoice, adc, dac, 3 reserved, flags LE32
Bytes UnitReport(std::uint32_t rate, std::uint8_t srate, std::uint8_t clock, std::uint8_t clockChoice,
                 std::uint8_t adc, std::uint8_t dac, std::uint32_t flags)
{
    // Each cast keeps the low byte of the shifted value, so 48000 (0xBB80) becomes 80 BB 00 00.
    // The reserved bytes are nonzero, so a parser that took them for a field would produce a wrong
    // value or an extra event.
    return {static_cast<std::uint8_t>(rate),
            static_cast<std::uint8_t>(rate >> 8),
            static_cast<std::uint8_t>(rate >> 16),
            static_cast<std::uint8_t>(rate >> 24),
            srate,
            clock,
            clockChoice,
            adc,
            dac,
            0xEE,
            0xEE,
            0xEE,
            static_cast<std::uint8_t>(flags),
            static_cast<std::uint8_t>(flags >> 8),
            static_cast<std::uint8_t>(flags >> 16),
            static_cast<std::uint8_t>(flags >> 24)};
}

class UnitStateTest : public ::testing::Test
{
protected:
    UnitStateTest()
    {
        m_sub = m_state.OnStateChanged().Subscribe([this](const UnitStateArgs& e) { m_events.push_back(e); });
    }

    // Members are destroyed in reverse order: the subscription ends before the vector its callback
    // writes to is gone.
    UnitState m_state;
    std::vector<UnitStateArgs> m_events;
    Vt::Lib::Subscription m_sub;
};

TEST_F(UnitStateTest, FirstReportAnnouncesOnlyNonZeroFields)
{
    // A fresh state holds zeros, so the zero fields and flags count as unchanged and the rate
    // alone makes an event.
    EXPECT_TRUE(m_state.OnReportReceived(true, UnitReport(48000, 0, 0, 0, 0, 0, 0)));
    EXPECT_EQ(m_events, (std::vector<UnitStateArgs>{{Op::SampleRate, 0, 48000}}));
    EXPECT_EQ(m_state.SampleRate(), 48000);
}

TEST_F(UnitStateTest, ChangesAreAnnouncedInFieldOrderThenFlags)
{
    ASSERT_TRUE(m_state.OnReportReceived(true, UnitReport(48000, 2, 0, 0, 0, 0, 0)));
    m_events.clear();
    ASSERT_TRUE(m_state.OnReportReceived(true, UnitReport(96000, 4, 3, 1, 2, 4, 5)));
    // Flags 5 is 1 | 4, link 0 and PSU 0. The last value of a flag event is the masked bit and not
    // a plain 1, hence 4 for PsuState.
    EXPECT_EQ(m_events, (std::vector<UnitStateArgs>{{Op::SampleRate, 0, 96000},
                                                    {Op::SrateChoice, 0, 4},
                                                    {Op::ClockSource, 0, 3},
                                                    {Op::ClockSourceChoice, 0, 1},
                                                    {Op::AdcSettings, 0, 2},
                                                    {Op::DacSettings, 0, 4},
                                                    {Op::LinkState, 0, 1},
                                                    {Op::PsuState, 0, 4}}));
    m_events.clear();
    // Link1 up, Link0 down, Poe1 on: each flag carries its own bit.
    ASSERT_TRUE(m_state.OnReportReceived(true, UnitReport(96000, 4, 3, 1, 2, 4, 2 | 4 | 32)));
    // Flags go from 5 to 38. Bit 0 was cleared and is announced as 0, bits 1 and 5 are new and
    // carry 2 and 32, and bit 2 is set in both reports, so PsuState stays silent.
    EXPECT_EQ(m_events, (std::vector<UnitStateArgs>{
                            {Op::LinkState, 0, 0}, {Op::LinkState, 1, 2}, {Op::PoeState, 1, 32}}));
}

TEST_F(UnitStateTest, UnchangedOrMisSizedReportsAreNotTaken)
{
    // A false first argument is enough to refuse a well-formed report, even though its rate
    // differs from the held 0.
    EXPECT_FALSE(m_state.OnReportReceived(false, UnitReport(48000, 0, 0, 0, 0, 0, 0)));
    Bytes longer = UnitReport(48000, 0, 0, 0, 0, 0, 0);
    longer.push_back(0);
    EXPECT_FALSE(m_state.OnReportReceived(true, longer));
    EXPECT_FALSE(m_state.OnReportReceived(true, Bytes{}));
    // Cuts the 17 bytes to 15, one short of a report, so both neighbours of the exact length are
    // covered.
    longer.resize(15);
    EXPECT_FALSE(m_state.OnReportReceived(true, longer));
    EXPECT_TRUE(m_events.empty());
    EXPECT_EQ(m_state.SampleRate(), 0);
}

TEST_F(UnitStateTest, ForceUpdateAnnouncesEveryFieldFromTheAnnouncedValues)
{
    ASSERT_TRUE(m_state.OnReportReceived(true, UnitReport(44100, 1, 2, 2, 1, 3, 1 | 8)));
    m_events.clear();
    // Unlike a report, this announces fields whether or not they changed, and clear flags too,
    // with value 0. Flags 1 | 8 therefore give six flag events, two of them nonzero.
    m_state.ForceUpdate();
    EXPECT_EQ(m_events, (std::vector<UnitStateArgs>{{Op::SampleRate, 0, 44100},
                                                    {Op::SrateChoice, 0, 1},
                                                    {Op::ClockSource, 0, 2},
                                                    {Op::ClockSourceChoice, 0, 2},
                                                    {Op::AdcSettings, 0, 1},
                                                    {Op::DacSettings, 0, 3},
                                                    {Op::LinkState, 0, 1},
                                                    {Op::LinkState, 1, 0},
                                                    {Op::PsuState, 0, 0},
                                                    {Op::PsuState, 1, 8},
                                                    {Op::PoeState, 0, 0},
                                                    {Op::PoeState, 1, 0}}));
}

} // namespace

namespace
{

TEST(UnitStateThreads, EventsOfAReportReachTheUiThreadTogetherAndInOrder)
{
    auto dispatcher = std::make_shared<Platform::ManualDispatcher>();
    Vt::Common::UiContext::Initialise(dispatcher);
    UnitState state;
    std::vector<UnitStateArgs> events;
    auto sub = state.OnStateChanged().Subscribe([&](const UnitStateArgs& e) { events.push_back(e); });
    std::thread([&] { state.OnReportReceived(true, UnitReport(48000, 2, 0, 0, 0, 0, 1)); }).join();
    EXPECT_TRUE(events.empty());
    // The three events travel as one queued task, so the UI thread can't run other work between
    // them.
    EXPECT_EQ(dispatcher->RunAll(), 1u);
    EXPECT_EQ(events, (std::vector<UnitStateArgs>{
                          {Op::SampleRate, 0, 48000}, {Op::SrateChoice, 0, 2}, {Op::LinkState, 0, 1}}));
    // The context is shared by the whole process; left in place, this dispatcher would hold back
    // events in later tests.
    Vt::Common::UiContext::Initialise(nullptr);
}

} // namespace
