// Preset creation and application against the real device state, with a recording command
// sender, a manual tick and a delay the test completes.
#include "vt/device/models/impl/PresetIo.h"
#include "PresetParts.h"
#include "support/DeviceDatagrams.h"
#include "support/MakeIdentity.h"
#include "support/ManualDispatcher.h"
#include "support/PlainReceiver.h"
#include "vt/common/UiContext.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/device/models/impl/DeviceState.h"
#include "vt/device/models/impl/Preset.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace
{

using namespace DeviceTests;
using namespace TestSupport;
using Vt::Common::UiContext;
using Vt::Device::Models::ICommandSender;
using Vt::Device::Models::InvalidDataError;
using Vt::Device::Models::IPreset;
using Vt::Device::Models::UnitStateArgs;
using Vt::Device::Models::Impl::DeviceState;
using Vt::Device::Models::Impl::Preset;
using Vt::Device::Models::Impl::PresetIo;
using Vt::Device::Models::Impl::StatusReceiver;
using Vt::Lib::Task;
using Vt::Lib::TaskCompletionSource;
using Op = UnitStateArgs::Opcode;

// Keeps report queries and presets in the order sent and ignores the other commands. Nothing is
// answered by itself; a test plays the device through ReceiveStatus or ParseReport.
class RecordingSender final : public ICommandSender
{
public:
    struct SentPreset
    {
        Bytes data;
        std::uint8_t generation;
    };

    void SendReportQuery(std::uint8_t reportType) override { queries.push_back(reportType); }
    void SendRestoreDefaults(std::uint32_t) override {}
    void SendSrateChoice(Vt::Device::Types::Srate) override {}
    void SendClockSourceChoice(Vt::Device::Types::ClockSource, std::uint8_t) override {}
    void SendAdcFiltering(Vt::Device::Types::AdcFilter) override {}
    void SendDacFiltering(Vt::Device::Types::DacFilter) override {}
    void SendChannelName(Vt::Device::Types::IoDirection, std::uint8_t, std::string_view) override {}
    void SendPreset(std::span<const std::uint8_t> data, std::uint8_t generation) override
    {
        // Copied, since the span does not own the bytes and the tests look at them after the call
        // has returned.
        presets.push_back({Bytes(data.begin(), data.end()), generation});
    }

    std::vector<std::uint8_t> queries;
    std::vector<SentPreset> presets;
};

// A status payload: flags, then the generations of report types 0 to 3.
Bytes Status(std::uint8_t presetGeneration)
{
    return {0, 0, 0, 0, presetGeneration, 0, 0, 0};
}

class PresetIoTest : public ::testing::Test
{
protected:
    // The defaults describe a real device with current presets and two channels each way.
    struct Options
    {
        bool isFake = false;
        bool legacyPresets = false;
        std::uint32_t rx = 2;
        std::uint32_t tx = 2;
    };

    void SetUp() override { UiContext::Initialise(m_dispatcher); }
    void TearDown() override
    {
        // Must happen here and not be left to the fixture's destructor: the clock and delay
        // callbacks use m_now, m_delays and m_delay, which are declared after m_io and would be
        // destroyed before it. It also ends a pending operation while the dispatcher is still
        // installed.
        m_io.reset();
        UiContext::Initialise(nullptr);
    }

    // An overload in place of a default argument, because some compilers reject Options{} as a
    // default argument inside the class that defines Options.
    void Open() { Open(Options{}); }
    void Open(Options options)
    {
        auto identity = MakeIdentity(cEp0, cEp1, Vt::Products::HipType::Bhip, options.isFake);
        m_info = MakeInfo(identity, options.rx, options.tx, false, options.legacyPresets);
        m_state = std::make_unique<DeviceState>(std::make_unique<PlainReceiver>(), *m_info);
        // The clock callback reads m_now at each call, so a test can set the time before it starts
        // an operation. The delay callback notes the requested length and returns a task that
        // stays open until the test completes m_delay.
        m_io = std::make_unique<PresetIo>(
            m_sender, *m_state, [this] { return m_now; },
            [this](std::uint32_t ms)
            {
                m_delays.push_back(ms);
                return m_delay.GetTask();
            });
    }

    // A status as the network thread parses it, then the UI queue.
    void ReceiveStatus(std::uint8_t presetGeneration)
    {
        const Bytes payload = Status(presetGeneration);
        // Joining first guarantees that parsing has finished and its work is queued before RunAll,
        // and keeps the captured payload alive for the thread.
        std::thread([&] { m_state->StatusReceiver().ParsePayload(payload); }).join();
        m_dispatcher->RunAll();
    }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    RecordingSender m_sender;
    std::shared_ptr<Vt::Device::Models::DeviceInfo> m_info;
    std::unique_ptr<DeviceState> m_state;
    std::unique_ptr<PresetIo> m_io;
    std::uint32_t m_now = 5000;
    std::vector<std::uint32_t> m_delays;
    // One source serves all delays of a test, so a single SetResult ends them together.
    TaskCompletionSource<> m_delay;
};

TEST_F(PresetIoTest, ApplySendsTheSelectedPartsAndCompletesOnTheNextGeneration)
{
    Open();
    // Bits 0 and 2 of the selection pick the first and third parts; 4 is the number of parts the
    // data is expected to have.
    auto task = m_io->ApplyPreset(cFourParts, 0b0101, 4);
    ASSERT_EQ(m_sender.presets.size(), 1u);
    EXPECT_EQ(m_sender.presets[0].data, Concat({cDevice, cModelA}));
    EXPECT_EQ(m_sender.presets[0].generation, 1);
    EXPECT_FALSE(task.IsCompleted());

    // Back to back: refused at once, nothing sent.
    auto second = m_io->ApplyPreset(cFourParts, 1, 4);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(m_sender.presets.size(), 1u);

    ReceiveStatus(0); // the generation it already had confirms nothing
    EXPECT_FALSE(task.IsCompleted());
    // The preset went out with generation 1, yet 7 confirms it: what counts is a change from the
    // generation known before, not equality with the one sent.
    ReceiveStatus(7); // any new generation does
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(m_io->IsPending());
}

// Clearing the receiver's cache makes it announce generation 3 again although nothing changed. The
// pending application must compare generations and not take the announcement itself as
// confirmation.
TEST_F(PresetIoTest, AForcedRefreshThatRepeatsTheGenerationConfirmsNothing)
{
    Open();
    ReceiveStatus(3);
    // An expected part count of 0 is accepted for data of four parts, whereas the wrong count 3 is
    // refused in NothingSelectedOrBadDataSendsNothing.
    auto task = m_io->ApplyPreset(cFourParts, 1, 0);
    m_state->StatusReceiver().InvalidateCache();
    ReceiveStatus(3);
    EXPECT_FALSE(task.IsCompleted());
    ReceiveStatus(4);
    EXPECT_TRUE(task.Result());
}

TEST_F(PresetIoTest, FailsAtTheFirstPollMoreThan3000MsAfterTheStartAcrossTheWrap)
{
    // 256 ms before the 32-bit tick count wraps, so the polls below fall at 744, 2744 and 2745.
    // Unsigned subtraction still gives 1000, 3000 and 3001 ms elapsed; comparing against a
    // computed deadline could go wrong here.
    m_now = 0xFFFFFF00u;
    Open();
    auto task = m_io->ApplyPreset(cFourParts, 1, 4);
    m_io->OnPoll(m_now + 1000);
    m_io->OnPoll(m_now + 3000);
    EXPECT_FALSE(task.IsCompleted());
    m_io->OnPoll(m_now + 3001); // wraps past zero
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    ReceiveStatus(1); // too late: nothing happens twice
    EXPECT_FALSE(m_io->IsPending());
}

// Both ways complete the task with false and do not leave it open. The second application also
// shows that Cancel frees the object for a new operation.
TEST_F(PresetIoTest, StoppingOrClosingTheDeviceEndsThePendingApplication)
{
    Open();
    auto cancelled = m_io->ApplyPreset(cFourParts, 1, 4);
    m_io->Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.Result());

    auto closed = m_io->ApplyPreset(cFourParts, 1, 4);
    m_io.reset();
    ASSERT_TRUE(closed.IsCompleted());
    EXPECT_FALSE(closed.Result());
    // The receiver outlives the preset I/O here; its announcement reaches nobody.
    ReceiveStatus(9);
}

TEST_F(PresetIoTest, TheGenerationCountsFromOneAndWrapsAfter255)
{
    Open();
    // Each round confirms with a generation unlike the previous one, so the next application is
    // not refused as back to back. In the last round 256 is cut to 0, which still differs from
    // 255.
    for (int i = 1; i <= 256; ++i)
    {
        auto task = m_io->ApplyPreset(cFourParts, 1, 4);
        ReceiveStatus(static_cast<std::uint8_t>(i));
        ASSERT_TRUE(task.Result());
    }
    EXPECT_EQ(m_sender.presets.front().generation, 1);
    EXPECT_EQ(m_sender.presets[254].generation, 255);
    EXPECT_EQ(m_sender.presets.back().generation, 0);
}

// An empty selection or a preset without data is an ordinary false. A part count that does not
// match the data is an error, carried in the task and thrown by Result, not by ApplyPreset. None
// of them leaves an operation pending.
TEST_F(PresetIoTest, NothingSelectedOrBadDataSendsNothing)
{
    Open();
    auto none = m_io->ApplyPreset(cFourParts, 0, 4);
    EXPECT_FALSE(none.Result());
    auto empty = m_io->ApplyPreset(Preset("Empty", std::nullopt), 0xFFFFFFFFu, 0);
    EXPECT_FALSE(empty.Result());
    auto bad = m_io->ApplyPreset(cFourParts, 0b0101, 3);
    ASSERT_TRUE(bad.IsCompleted());
    EXPECT_THROW(bad.Result(), InvalidDataError);
    EXPECT_TRUE(m_sender.presets.empty());
    EXPECT_FALSE(m_io->IsPending());
}

// A legacy device's own data that does not read as parts goes back whole for any selection;
// its data that does read as parts (as a mixer's does) keeps the part selection; a device of
// current presets never takes data without parts.
struct WholeDataCase
{
    const char* name;
    bool legacyPresets;
    Bytes data;
    std::uint32_t selection;
    std::int32_t numParts;
    std::optional<Bytes> sent; // nothing: InvalidDataError, nothing sent
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// bytes of the whole struct.
void PrintTo(const WholeDataCase& c, std::ostream* os)
{
    *os << c.name;
}

Bytes Opaque()
{
    Bytes data(80);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Read low byte first this is 0x7FF0 = 32752 words of four bytes, or 131008 bytes, against the
    // 80 there are. The data therefore cannot be split into parts.
    data[2] = 0xF0; // a "word count" that runs far past the end
    data[3] = 0x7F;
    return data;
}

class PresetIoWholeDataTest : public PresetIoTest, public ::testing::WithParamInterface<WholeDataCase>
{
};

TEST_P(PresetIoWholeDataTest, SendsWhatTheDataAllows)
{
    const auto& c = GetParam();
    Open({.legacyPresets = c.legacyPresets});
    const Preset preset("Stored", c.data);
    auto applied = m_io->ApplyPreset(preset, c.selection, c.numParts);
    // The error has to be in the task at once, without a status or a poll.
    if (!c.sent)
    {
        ASSERT_TRUE(applied.IsCompleted());
        EXPECT_THROW(applied.Result(), InvalidDataError);
        EXPECT_TRUE(m_sender.presets.empty());
        return;
    }
    ASSERT_EQ(m_sender.presets.size(), 1u);
    EXPECT_EQ(m_sender.presets[0].data, *c.sent);
    EXPECT_EQ(m_sender.presets[0].generation, 1);
    ReceiveStatus(1);
    ASSERT_TRUE(applied.IsCompleted());
    EXPECT_TRUE(applied.Result());
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresetIoWholeDataTest,
    ::testing::Values(
        WholeDataCase{"LegacyOwnDataOneItem", true, Opaque(), 1, 1, Opaque()},
        WholeDataCase{"LegacyOwnDataEveryBit", true, Opaque(), 0xFFFFFFFFu, 0, Opaque()},
        WholeDataCase{"LegacyPartsKeepTheirSelection", true, Concat({cDevice, cNames, cModelA, cModelB}),
                      0b0101, 4, Concat({cDevice, cModelA})},
        WholeDataCase{"CurrentNeverTakesDataWithoutParts", false, Opaque(), 1, 1, std::nullopt}),
    [](const ::testing::TestParamInfo<WholeDataCase>& info) { return std::string(info.param.name); });

// The settings go straight into the device state and nothing reaches the sender. Success waits for
// the injected delay, not for a new generation.
TEST_F(PresetIoTest, ADemonstrationDeviceAppliesLocallyAndSucceedsAfter100Ms)
{
    Open({.isFake = true});
    std::vector<UnitStateArgs> unitEvents;
    std::vector<std::int32_t> inputNames, outputNames;
    auto unitSub = m_state->UnitState().OnStateChanged().Subscribe([&](const UnitStateArgs& e)
                                                                   { unitEvents.push_back(e); });
    auto inSub = m_state->DanteChannelNamesState().OnInputNameReport().Subscribe(
        [&](std::int32_t i) { inputNames.push_back(i); });
    auto outSub = m_state->DanteChannelNamesState().OnOutputNameReport().Subscribe(
        [&](std::int32_t i) { outputNames.push_back(i); });

    // adc 2, dac 3, sample rate choice 4, clock choice 0 (as announced already).
    const Bytes device{0, 0, 1, 0, 2, 3, 4, 0};
    // Receive names "Kick", "" and transmit names "", "Mix L", padded to words.
    Bytes names{4, 'K', 'i', 'c', 'k', 0, 0, 5, 'M', 'i', 'x', ' ', 'L', 0, 0, 0};
    // Part type 1, then the length in words. The names take 13 bytes with their length prefixes,
    // padded to 16, which makes 4 words.
    Bytes namesPart{1, 0, 4, 0};
    namesPart.insert(namesPart.end(), names.begin(), names.end());
    const Preset preset("Demo", Concat({device, namesPart, cModelA}));

    auto task = m_io->ApplyPreset(preset, 0xFFFFFFFFu, 3);
    EXPECT_TRUE(m_sender.presets.empty());
    // Three events for four settings: the clock choice equals the value already held, so it is not
    // announced.
    EXPECT_EQ(unitEvents, (std::vector<UnitStateArgs>{
                              {Op::AdcSettings, 0, 2}, {Op::DacSettings, 0, 3}, {Op::SrateChoice, 0, 4}}));
    // Both indexes are reported in each direction, the empty names included.
    EXPECT_EQ(inputNames, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(outputNames, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(m_state->DanteChannelNamesState().GetInputName(0), "Kick");
    EXPECT_EQ(m_state->DanteChannelNamesState().GetOutputName(1), "Mix L");
    EXPECT_EQ(m_state->UnitState().Cache().adc, 2);

    EXPECT_EQ(m_delays, (std::vector<std::uint32_t>{100}));
    EXPECT_FALSE(task.IsCompleted());
    // Completing the delay is enough to finish the task; the dispatcher is not run in between.
    m_delay.SetResult();
    EXPECT_TRUE(task.Result());
}

// Loads a state from preset bytes and expects creation to give the same bytes back. With two
// receive names and one transmit name the names take exactly 8 bytes, so the part is 2 words
// without padding.
TEST_F(PresetIoTest, CreateMakesTheDevicePartAndTheNamesFromTheAnnouncedState)
{
    Open({.isFake = true, .rx = 2, .tx = 1});
    const Bytes device{0, 0, 1, 0, 1, 2, 3, 4};
    Bytes namesPart{1, 0, 2, 0, 2, 'A', '1', 0, 3, 'O', 'u', 't'};
    m_state->DeserialisePreset(Concat({device, namesPart}));

    auto task = m_io->CreatePreset("Now");
    ASSERT_TRUE(task.IsCompleted());
    const auto created = std::dynamic_pointer_cast<Preset>(task.Result());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Name(), "Now");
    EXPECT_EQ(created->RawData(), Concat({device, namesPart}));
    EXPECT_TRUE(m_sender.queries.empty());
}

TEST_F(PresetIoTest, NamesNeverAnnouncedAreWrittenEmpty)
{
    Open({.isFake = true});
    const auto created = std::dynamic_pointer_cast<Preset>(m_io->CreatePreset("Fresh").Result());
    ASSERT_TRUE(created);
    // An empty name is a single zero length byte. Two receive and two transmit names make 4 bytes,
    // which is one word, after a device part whose settings are all 0.
    EXPECT_EQ(created->RawData(), (Bytes{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(PresetIoTest, ALegacyDeviceIsAskedForItsDataWhichArrivesOnTheNetworkThread)
{
    Open({.legacyPresets = true});
    auto task = m_io->CreatePreset("Legacy");
    // Report type 0 carries the preset data, the same type whose generation confirms an
    // application.
    EXPECT_EQ(m_sender.queries, (std::vector<std::uint8_t>{0}));
    // A refused application gives false and a refused creation gives a null preset. Neither
    // disturbs the creation that is waiting.
    EXPECT_FALSE(m_io->ApplyPreset(cFourParts, 1, 4).Result()); // one operation at a time
    EXPECT_TRUE(m_io->CreatePreset("Other").Result() == nullptr);

    const Bytes report = Concat({cDevice, cModelA});
    std::thread([&] { m_state->ParseReport(0, 1, report); }).join();
    EXPECT_FALSE(task.IsCompleted()); // it continues on the UI thread
    m_dispatcher->RunAll();
    ASSERT_TRUE(task.IsCompleted());
    const auto created = std::dynamic_pointer_cast<Preset>(task.Result());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Name(), "Legacy");
    EXPECT_EQ(created->RawData(), report);

    // A creation that gets no report is given up at a poll 3001 ms after its start and yields a
    // null preset, not an exception.
    auto unanswered = m_io->CreatePreset("Late");
    m_io->OnPoll(m_now + 3001);
    EXPECT_TRUE(unanswered.Result() == nullptr);
}

// No report is awaited: the task already holds a preset of 256 zero bytes when CreatePreset
// returns.
TEST_F(PresetIoTest, ALegacyDemonstrationDeviceGivesZeroDataAtOnce)
{
    Open({.isFake = true, .legacyPresets = true});
    auto task = m_io->CreatePreset("Demo");
    const auto created = std::dynamic_pointer_cast<Preset>(task.Result());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->RawData(), Bytes(256, 0));
    EXPECT_TRUE(m_sender.queries.empty());
}

} // namespace
