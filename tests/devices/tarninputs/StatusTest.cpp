// Status blocks framed by hand from each model's layout, parsed off the UI thread as the network
// thread does; the events are taken from the UI queue.
#include "InputUnitTestSupport.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "support/ManualDispatcher.h"
#include "vt/common/UiContext.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

using namespace TestSupport;
using namespace InputUnitTests;
using Devices::TarnInputs::Models::StatusArgs;
using Vt::Common::UiContext;
using Op = StatusArgs::Opcode;

// Builds the event expected for a mode: 1 is Line, 2 Mic, 3 Phantom and 0 Reserved.
StatusArgs Mode(std::uint32_t channel, std::uint32_t mode)
{
    return {Op::AnalogueInputMode, channel, mode};
}
StatusArgs Gain(std::uint32_t channel, std::uint32_t gain)
{
    return {Op::AnalogueGainIndex, channel, gain};
}

// A unit fed from a second thread whose events are collected from the UI queue. The callbacks
// capture this, so the object must not be moved.
template <typename TDevice> class InputStatus
{
public:
    // UiContext is shared by the whole process and the last unit built sets its dispatcher. Units
    // that receive in turns must therefore be given the same one.
    explicit InputStatus(std::shared_ptr<Platform::ManualDispatcher> dispatcher =
                             std::make_shared<Platform::ManualDispatcher>())
        : m_dispatcher(std::move(dispatcher))
    {
        UiContext::Initialise(m_dispatcher);
        auto& receiver = device.DeviceState().StatusReceiver();
        m_subscriptions.push_back(
            receiver.OnChannelStatus().Subscribe([this](const StatusArgs& a) { m_events.push_back(a); }));
        m_subscriptions.push_back(
            receiver.OnReportMissing().Subscribe([this](std::int32_t type) { m_missing.push_back(type); }));
    }
    // Clears the shared context so that it does not keep a finished test's dispatcher.
    ~InputStatus() { UiContext::Initialise(nullptr); }

    // One status packet on a network thread, then the UI queue; returns the channel events.
    std::vector<StatusArgs> Receive(const Block& block, const Bytes& generations = {0, 0, 0, 0})
    {
        const Bytes payload = StatusPayload(block, generations);
        // Joined at once, so the payload captured by reference outlives its use and everything the
        // parser posts is in the queue before it is run.
        std::thread([&] { device.DeviceState().StatusReceiver().ParsePayload(payload); }).join();
        m_dispatcher->RunAll();
        return std::exchange(m_events, {});
    }

    std::vector<std::int32_t> TakeMissing() { return std::exchange(m_missing, {}); }

    std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
    // Declared after the hub because its initialiser uses it.
    TDevice device{MakeIdentity(cEp0, Vt::Common::Endpoint()), hub};

private:
    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher;
    std::vector<StatusArgs> m_events;
    std::vector<std::int32_t> m_missing;
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

TEST(InputUnitStatusTest, FirstStatusReportsWhatIsNotZeroModesBeforeGains)
{
    InputStatus<InputUnitTests::TarnBDevice> unit;
    // Mic, Line, Phantom, Reserved.
    Block block = TarnBBlock().SetModes(0x36).SetGain(0, 3).SetGain(2, 17).SetGain(3, 6);
    // The cache starts at zero, so channel 3's Reserved mode and channel 1's gain of 0 are no
    // change and bring no event.
    EXPECT_EQ(unit.Receive(block), (std::vector<StatusArgs>{Mode(0, 2), Mode(1, 1), Mode(2, 3), Gain(0, 3),
                                                            Gain(2, 17), Gain(3, 6)}));
    EXPECT_TRUE(unit.Receive(block).empty());

    // 0x36 to 0x3E alters only bits 2 and 3, from 1 to 3, so channel 1 alone reports a mode.
    block.SetModes(0x3E).SetGain(3, 5); // channel 1 to Phantom
    EXPECT_EQ(unit.Receive(block), (std::vector<StatusArgs>{Mode(1, 3), Gain(3, 5)}));
}

TEST(InputUnitStatusTest, InvalidatedCacheReportsEveryChannel)
{
    InputStatus<InputUnitTests::TarnADevice> unit;
    const Block block = TarnABlock().SetModes(0x06).SetGain(1, 4);
    unit.Receive(block);
    unit.device.DeviceState().StatusReceiver().InvalidateCache();
    // After the cache is dropped even a zero is reported, hence Gain(0, 0), which a first status
    // would leave out.
    EXPECT_EQ(unit.Receive(block), (std::vector<StatusArgs>{Mode(0, 2), Mode(1, 1), Gain(0, 0), Gain(1, 4)}));
    // The full report is given once; the next equal block is compared as usual again.
    EXPECT_TRUE(unit.Receive(block).empty());
}

TEST(InputUnitStatusTest, ModeBitsBeyondTheChannelsAreNotRead)
{
    InputStatus<InputUnitTests::TarnADevice> tarnA;
    // Two channels use the low four bits: 0x6 is Mic for channel 0 and Line for channel 1. The F
    // above them must not become modes of channels 2 and 3.
    EXPECT_EQ(tarnA.Receive(TarnABlock().SetModes(0xF6)), (std::vector<StatusArgs>{Mode(0, 2), Mode(1, 1)}));
    // Only the upper four bits differ from the block before, so nothing has changed for this unit.
    EXPECT_TRUE(tarnA.Receive(TarnABlock().SetModes(0x96)).empty());
    // The bytes behind TarnA's two meters and gains are not its channels either.
    EXPECT_TRUE(tarnA.Receive(TarnABlock().SetModes(0x06).SetGain(2, 9).SetGain(3, 9)).empty());

    // Each new unit replaces the shared dispatcher, so the one before it has to be finished with
    // receiving by now.
    InputStatus<InputUnitTests::TarnBDevice> tarnB;
    // Four channels fill the low byte: 0x40 sets bits 6 and 7 to 1, channel 3 on Line, and the FF
    // is ignored.
    EXPECT_EQ(tarnB.Receive(TarnBBlock().SetModes(0xFF40)), (std::vector<StatusArgs>{Mode(3, 1)}));
    EXPECT_TRUE(tarnB.Receive(TarnBBlock().SetModes(0x0140)).empty());

    InputStatus<InputUnitTests::TarnCDevice> tarnC;
    // Eight channels take 16 bits, and the top two of 0x8000 hold 2, Mic for channel 7.
    EXPECT_EQ(tarnC.Receive(TarnCBlock().SetModes(0x8000)), (std::vector<StatusArgs>{Mode(7, 2)}));
    EXPECT_TRUE(tarnC.Receive(TarnCBlock().SetModes(0xABCD8000)).empty());
}

TEST(InputUnitStatusTest, TarnCLayoutReachesItsLastChannel)
{
    InputStatus<InputUnitTests::TarnCDevice> unit;
    Block block = TarnCBlock().SetGain(7, 11).SetModes(0xC000);
    EXPECT_EQ(unit.Receive(block), (std::vector<StatusArgs>{Mode(7, 3), Gain(7, 11)}));
    // Meter bytes run downwards: the captured level is 255 less the byte, so 200 gives 55 and 0
    // gives the full 255.
    block.SetMeter(7, 0).SetMeter(0, 200);
    unit.Receive(block);
    const auto levels = unit.device.DeviceState().CaptureMeters();
    EXPECT_EQ(std::vector<std::uint8_t>(levels.begin(), levels.end()),
              (std::vector<std::uint8_t>{55, 0, 0, 0, 0, 0, 0, 255}));
}

TEST(InputUnitStatusTest, MetersHoldTheHighestLevelUntilCaptured)
{
    InputStatus<InputUnitTests::TarnBDevice> unit;
    unit.Receive(TarnBBlock().SetMeter(0, 100).SetMeter(1, 30).SetMeter(2, 255).SetMeter(3, 0));
    unit.Receive(TarnBBlock().SetMeter(0, 40).SetMeter(1, 90).SetMeter(2, 254).SetMeter(3, 10));
    auto& state = unit.device.DeviceState();
    // Channel 0 had 155 and then 215, so the later level wins; channel 1 had 225 and then 165, so
    // the earlier one is held.
    const auto first = state.CaptureMeters();
    EXPECT_EQ(std::vector<std::uint8_t>(first.begin(), first.end()),
              (std::vector<std::uint8_t>{215, 225, 1, 255}));
    // Capturing starts the hold afresh, so with no status in between all levels are zero. It also
    // overwrites what first points at, which is why first is compared before this call.
    const auto second = state.CaptureMeters();
    EXPECT_EQ(second.data(), first.data()); // one array, refilled
    EXPECT_EQ(std::vector<std::uint8_t>(second.begin(), second.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(InputUnitStatusTest, LegacyTarnCNeverAsksForItsOutputNames)
{
    // One queue for both units, as they receive alternately and the context knows only one
    // dispatcher.
    const auto ui = std::make_shared<Platform::ManualDispatcher>();
    InputStatus<InputUnitTests::TarnCLegacyDevice> legacy(ui);
    InputStatus<InputUnitTests::TarnCDevice> current(ui);
    const Block block = TarnCBlock().SetModes(0x0009).SetGain(1, 2);
    const std::vector<StatusArgs> expected{Mode(0, 1), Mode(1, 2), Gain(1, 2)};

    // The first status finds every report new; two are asked for per packet, lower types first.
    EXPECT_EQ(current.Receive(block, {0, 1, 1, 1}), expected);
    EXPECT_EQ(legacy.Receive(block, {0, 1, 1, 1}), expected);
    EXPECT_EQ(current.TakeMissing(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(legacy.TakeMissing(), (std::vector<std::int32_t>{1, 2}));
    // The device report and the input names have been taken.
    auto& legacyReceiver = legacy.device.DeviceState().StatusReceiver();
    auto& currentReceiver = current.device.DeviceState().StatusReceiver();
    // Confirming types 1 and 2 at generation 1 takes them off the missing list, which leaves type
    // 3 as the only difference in the next packets.
    for (auto* receiver : {&legacyReceiver, &currentReceiver})
    {
        receiver->ConfirmReportReceived(1, 1);
        receiver->ConfirmReportReceived(2, 1);
    }

    current.Receive(block, {0, 1, 1, 5});
    EXPECT_EQ(current.TakeMissing(), (std::vector<std::int32_t>{3}));

    // The output names change: taken as seen at once, not asked for, and not again.
    EXPECT_TRUE(legacy.Receive(block, {0, 1, 1, 5}).empty());
    EXPECT_EQ(legacyReceiver.GetReportGeneration(3), 5);
    legacy.Receive(block, {0, 1, 1, 5});
    EXPECT_TRUE(legacy.TakeMissing().empty());

    // The device report is asked for as by the current model.
    legacy.Receive(block, {0, 2, 1, 6});
    // Type 1 went from 1 to 2 and is requested. Type 3 went from 5 to 6 in the same packet and is
    // only noted as seen.
    EXPECT_EQ(legacy.TakeMissing(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(legacyReceiver.GetReportGeneration(3), 6);
}

} // namespace
