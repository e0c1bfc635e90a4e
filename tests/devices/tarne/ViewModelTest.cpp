// The TarnE's view models over a real device model: the control view model's switch and
// transmitter lock, the operation page's pairs and channels as reports, locks and names reach
// them, and the audio settings box's view model with its clock source and DAC level.
#include "TarnETestSupport.h"
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarne/viewmodels/ViewType.h"
#include "devices/tarne/viewmodels/impl/ControlVm.h"
#include "devices/tarne/viewmodels/impl/FunctionVmFactory.h"
#include "devices/tarne/viewmodels/operation/IChannelVm.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"
#include "support/SentCommands.h"
#include "vt/device/viewmodels/NavigateTo.h"

#include <gtest/gtest.h>

namespace TarnETests
{
namespace
{

using namespace TestSupport;
using Devices::TarnE::DacLevel;
using Devices::TarnE::ViewModels::Operation::IChannelVm;
using Vt::Device::Types::ClockSource;
using Vt::Device::Types::InputChoice;
using Vt::Device::Types::SelectedInput;
using Vt::Device::Types::Srate;
namespace Vms = Devices::TarnE::ViewModels::Impl;
using Flags = Devices::TarnCommon::ViewModels::DisplayOptions;

// Bit 10 comes straight after the receivers' bits in the status flags: bit 2 is pair 0's receiver,
// and the eight pairs take bits 2 to 9.
constexpr std::uint32_t TxLock = 1u << 10;

// The whole view-model side of a TarnE panel over a device whose events run on a manual queue.
struct Panel
{
    Panel()
    {
        // The dispatcher goes in before the first view model is made. The members with
        // initialisers (ui, hub, device, settings) already exist when this body runs; the three
        // set below depend on one another in the order written. The page is created but not
        // loaded, so a test that wants it to follow the device calls OnViewLoaded itself.
        Vt::Common::UiContext::Initialise(ui);
        controlVm = std::make_shared<Vms::ControlVm>(device, std::make_shared<FakeDeviceDescriptor>(),
                                                     nullptr, settings);
        factory = std::make_shared<Vms::FunctionVmFactory>(device, controlVm->ControlPanelVm());
        page = factory->CreateOperatingVm(controlVm->DeviceOptionsVm());
    }
    // The context is global and is cleared whichever Panel set it, so two Panels must not be alive
    // at once; a test that needs several makes them one after another. The body runs before the
    // members are destroyed, so ui is still alive here.
    ~Panel() { Vt::Common::UiContext::Initialise(nullptr); }

    // Runs the work on a thread of its own, as events from the device would arrive, and then
    // delivers what it queued on the test's thread. The join comes first: it makes sure that
    // everything is queued before RunAll, and it keeps the callers' by-reference captures valid.
    template <typename Work> void OffUi(Work work)
    {
        std::thread(work).join();
        ui->RunAll();
    }
    // Hands the status straight to the receiver, without the hub. The argument is the whole flag
    // word, so Status(0) clears each lock bit and Status(TxLock) leaves the receivers unlocked.
    void Status(std::uint32_t flags)
    {
        OffUi([&]
              { device->DeviceState().StatusReceiver().ParsePayload(StatusPayload().Flags(flags).bytes); });
    }
    // Settings travel as report type 4. The generation is raised before use, so the first report
    // carries 1 and the next 2; Names draws on the same counter, so a report of either kind
    // differs from the one before it.
    void Report(const SettingsReport& report)
    {
        OffUi([&] { device->DeviceState().ParseReport(4, ++generation, report.bytes); });
    }
    // Names of the 16 Dante channels, the first ones given (3: transmit names, 2: receive names).
    void Names(std::uint8_t type, std::vector<std::string> names)
    {
        // The payload has 16 entries whatever the caller gives: missing names become empty ones.
        // Each entry is a length byte and then the characters, so {"a"} gives 1, 'a' and fifteen
        // zero bytes, 17 bytes in all. One length byte limits a name to 255 characters.
        names.resize(16);
        Bytes bytes;
        for (const std::string& name : names)
        {
            bytes.push_back(static_cast<std::uint8_t>(name.size()));
            bytes.insert(bytes.end(), name.begin(), name.end());
        }
        OffUi([&] { device->DeviceState().ParseReport(type, ++generation, bytes); });
    }
    // The commands sent since the last call.
    std::vector<Bytes> Sent() { return TakeCommands(*hub); }
    auto& Pair(std::size_t p) const { return page->Pair(p); }
    // Channels count from 0 across the pairs: channel 5 is in pair 5 / 2 = 2 at index 5 % 2 = 1,
    // the pair's second.
    IChannelVm& Channel(std::size_t c) const { return *Pair(c / 2).ChannelVms()[c % 2]; }

    std::shared_ptr<Platform::ManualDispatcher> ui = std::make_shared<Platform::ManualDispatcher>();
    std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
    // Members are initialised in the order they are declared, so hub must stay above device, which
    // takes it here. Destruction runs the other way round: the page, factory and control view
    // model let go of the device before this struct does.
    std::shared_ptr<Devices::TarnE::Models::Impl::Device> device =
        std::make_shared<Devices::TarnE::Models::Impl::Device>(MakeIdentity(cEp0, Vt::Common::Endpoint()),
                                                               hub);
    std::shared_ptr<Devices::TarnCommon::Models::Impl::DeviceSettings> settings =
        std::make_shared<Devices::TarnCommon::Models::Impl::DeviceSettings>(
            std::make_shared<MemoryStorage>(), std::make_shared<PlainProtector>());
    std::shared_ptr<Vms::ControlVm> controlVm;
    std::shared_ptr<Vms::FunctionVmFactory> factory;
    std::shared_ptr<Devices::TarnE::ViewModels::Operation::Impl::FunctionVm> page;
    // Number of the last report sent, shared by Report and Names. Being one byte, it would wrap to
    // 0 after 255 reports.
    std::uint8_t generation = 0;
};

TEST(TarnEControlVmTest, SwitchAndTransmitterLock)
{
    Panel panel;
    auto& vm = *panel.controlVm;
    EXPECT_TRUE(vm.Panel().HasOptions());
    EXPECT_FALSE(vm.IsMasterCh1());
    EXPECT_FALSE(vm.IsTxClockLocked());
    // Attached only now, so the log holds just the changes raised by the steps below.
    PropertyLog log(vm);
    vm.SetIsMasterCh1(true);
    // The master is kept as a channel index counted from 0, so channel 1 is 0 and -1 means that
    // there is no master.
    EXPECT_EQ(panel.device->CommandSender().MasterChannel(), 0);
    vm.SetIsMasterCh1(false);
    EXPECT_EQ(panel.device->CommandSender().MasterChannel(), -1);
    EXPECT_TRUE(log.names.empty()) << "the switch raises no change";
    EXPECT_TRUE(panel.Sent().empty()) << "and sends nothing";

    // It follows the lock whether or not a page is shown.
    panel.Status(TxLock);
    EXPECT_TRUE(vm.IsTxClockLocked());
    // The log was empty up to the status, so this also shows that the lock raised one change and
    // nothing else.
    EXPECT_EQ(log.names, (std::vector<std::string>{"IsTxClockLocked"}));
    panel.device->DeviceState().StatusReceiver().InvalidateCache();
    panel.Status(0);
    EXPECT_FALSE(vm.IsTxClockLocked());
}

TEST(TarnEFunctionVmTest, PairsAndChannelsAsTheyStart)
{
    Panel panel;
    // Two channels to a pair: the 8 pairs cover the 16 channels walked below.
    ASSERT_EQ(panel.page->ChannelPairVms().size(), 8u);
    EXPECT_TRUE(panel.page->Caption().empty());
    EXPECT_EQ(panel.factory->CreateAudioSettingsVm()->DeviceSpecificViewId(), 1002);
    for (std::int32_t c = 0; c < 16; ++c)
    {
        IChannelVm& channel = panel.Channel(static_cast<std::size_t>(c));
        EXPECT_EQ(channel.ChannelNumber(), c);
        // Numbers count from 0 and labels from 1: channel 0 is labelled "1" and channel 15 "16".
        EXPECT_EQ(channel.Label(), std::to_string(c + 1));
        // The outputs have meters 0 to 15 and the inputs 16 to 31, so channel 5 reads meters 5 and
        // 21.
        EXPECT_EQ(channel.MeterIndexO(), c);
        EXPECT_EQ(channel.MeterIndexI(), c + 16);
        // Locked before any status has come, which agrees with the rule for a line input tested
        // further down.
        EXPECT_TRUE(channel.IsInLocked());
        EXPECT_FALSE(channel.IsOutLocked());
        EXPECT_TRUE(channel.ToolTip().empty());
        // The addresses are compared: both channels of a pair hand out the pair's own command
        // object, so navigating from either one acts on the same settings view.
        EXPECT_EQ(&channel.CmdNavigate(), &panel.Pair(static_cast<std::size_t>(c / 2)).CmdNavigate());
    }
    EXPECT_EQ(panel.Pair(3).ChannelPairNumber(), 3);
    EXPECT_EQ(panel.Pair(3).InputChoice(), InputChoice::Auto);
    EXPECT_EQ(panel.Pair(3).SettingsViewId(), 0);
}

TEST(TarnEFunctionVmTest, InputChoiceWordsChangeOnlyTheirPairs)
{
    Panel panel;
    panel.page->OnViewLoaded();
    // Made after the page is loaded, so changes raised by the loading itself are not counted.
    PropertyLog log0(panel.Pair(0));
    PropertyLog log1(panel.Pair(1));
    // Two bits per pair, pair 0 lowest. 0x0006 is binary 01 10: pair 0 gets 2, digital, pair 1
    // gets 1, analogue, and the others get 0, auto.
    panel.Report(SettingsReport().Choices(0x0006));
    EXPECT_EQ(panel.Pair(0).InputChoice(), InputChoice::Digital);
    EXPECT_EQ(panel.Pair(1).InputChoice(), InputChoice::Analogue);
    EXPECT_EQ(log0.names, (std::vector<std::string>{"InputChoice"}));
    EXPECT_EQ(log1.names, (std::vector<std::string>{"InputChoice"}));
    EXPECT_TRUE(panel.Sent().empty()) << "a report sends nothing";

    // Both bits set is no choice: every pair keeps the one it shows.
    panel.Report(SettingsReport().Choices(0xFFFF));
    EXPECT_EQ(panel.Pair(0).InputChoice(), InputChoice::Digital);
    EXPECT_EQ(panel.Pair(1).InputChoice(), InputChoice::Analogue);
    EXPECT_EQ(panel.Pair(5).InputChoice(), InputChoice::Auto);

    // The user's choice: sent only when it changes; the master's pair broadcasts.
    panel.Pair(2).SetInputChoice(InputChoice::Auto);
    EXPECT_TRUE(panel.Sent().empty());
    panel.Pair(2).SetInputChoice(InputChoice::Digital);
    // Command 5 with the pair and then the choice: pair 2, and 2 for digital.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{5, 2, 2, 0}}));
    panel.controlVm->SetIsMasterCh1(true);
    // Pair 0 holds channel 1, the master, and shows digital from the first report, so auto is a
    // change. The one command sent has 32 bytes, which is eight entries of 4 bytes, as many as
    // there are pairs.
    panel.Pair(0).SetInputChoice(InputChoice::Auto);
    const auto sent = panel.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 32u);
}

TEST(TarnEFunctionVmTest, TheLockStateRule)
{
    struct Row
    {
        std::uint8_t selections; // bit 0: pair 0 uses its AES3 input
        std::uint32_t flags;     // bit 2: pair 0's receiver is locked
        bool inLocked;
    };
    // The rule behind the rows: an input counts as locked unless the pair uses its AES3 input and
    // that receiver has no lock.
    const Row rows[] = {
        {0x00, 0, true},       // line input, receiver unlocked
        {0x00, 1u << 2, true}, // line input, receiver locked
        {0x01, 0, false},      // AES3 input, unlocked
        {0x01, 1u << 2, true}, // AES3 input, locked
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.selections) + "/" + std::to_string(row.flags));
        // A fresh panel for each row, so no selection or lock carries over from the row before.
        Panel panel;
        panel.page->OnViewLoaded();
        // The lock arrives before the selection, so the channels must work out their state anew
        // when only the selection changes.
        panel.Status(row.flags);
        panel.Report(SettingsReport().Selections(row.selections));
        const auto expected = row.selections ? SelectedInput::Digital : SelectedInput::Analogue;
        EXPECT_EQ(panel.Pair(0).SelectedInput(), expected);
        // The pair shows the receiver's own bit whatever input is in use, unlike the channels: in
        // the first row this is false while IsInLocked is true.
        EXPECT_EQ(panel.Pair(0).IsAes3InLocked(), row.flags != 0);
        for (std::size_t c : {0u, 1u})
        {
            EXPECT_EQ(panel.Channel(c).SelectedInput(), expected);
            EXPECT_EQ(panel.Channel(c).IsInLocked(), row.inLocked);
        }
        // Channel 2 belongs to pair 1, whose selection bit stays 0, so pair 0's state must not
        // reach it.
        EXPECT_TRUE(panel.Channel(2).IsInLocked());
    }

    // Back to the line input: locked again; the receiver's rate is the pair's.
    Panel panel;
    panel.page->OnViewLoaded();
    // Rate code 2 for pair 0 is 48000 Hz. No status has been sent to this panel, so the receiver
    // counts as unlocked.
    panel.Report(SettingsReport().Selections(0x01).RxSrate(0, 2));
    EXPECT_FALSE(panel.Channel(1).IsInLocked());
    EXPECT_EQ(panel.Pair(0).Aes3InSampleRate(), Srate::Sr48000);
    panel.Report(SettingsReport().Selections(0x00).RxSrate(0, 2));
    EXPECT_TRUE(panel.Channel(0).IsInLocked());
    EXPECT_TRUE(panel.Channel(1).IsInLocked());
}

TEST(TarnEFunctionVmTest, ATransmitterLockReachesEveryPairAndChannel)
{
    Panel panel;
    panel.page->OnViewLoaded();
    panel.Status(TxLock);
    for (std::size_t c = 0; c < 16; ++c)
        EXPECT_TRUE(panel.Channel(c).IsOutLocked()) << c;
    // Shown again: a forced status re-announces the lock.
    panel.page->OnViewUnloaded();
    // The lock is lost while the page is away, so the page goes on showing the old state until it
    // is loaded again.
    panel.Status(0);
    EXPECT_TRUE(panel.Pair(4).IsAes3OutLocked()) << "an unloaded page follows nothing";
    auto box = panel.factory->CreateAudioSettingsBoxVm();
    box->OnViewLoaded();
    panel.page->OnViewLoaded();
    // These are the same flags as in the status before. Had only differences been passed on, the
    // page would still show the lock it missed losing; loading must make the next status count in
    // full.
    panel.Status(0);
    for (std::size_t p = 0; p < 8; ++p)
        EXPECT_FALSE(panel.Pair(p).IsAes3OutLocked()) << p;
    for (std::size_t c = 0; c < 16; ++c)
        EXPECT_FALSE(panel.Channel(c).IsOutLocked()) << c;
    EXPECT_FALSE(panel.controlVm->IsTxClockLocked());
    EXPECT_FALSE(box->IsClockLocked());
}

TEST(TarnEFunctionVmTest, NamesAndToolTips)
{
    Panel panel;
    panel.page->OnViewLoaded();
    // Type 2 fills the input names and type 3 the output names. The sixth entry has index 5, so it
    // belongs to channel 5.
    panel.Names(2, {"a", "b", "c", "d", "e", "Rx 6"});
    panel.Names(3, {"", "", "", "", "", "Tx 6"});
    EXPECT_EQ(panel.Channel(5).ChannelNameI(), "Rx 6");
    EXPECT_EQ(panel.Channel(5).ChannelNameO(), "Tx 6");
    EXPECT_EQ(panel.Channel(5).ToolTip(), "In: Rx 6\nOut: Tx 6");
    const std::string before = panel.Channel(4).ToolTip();
    // Pair 2's second channel is channel 5 again, the one whose name changes next.
    PropertyLog log(*panel.Pair(2).ChannelVms()[1]);
    panel.Names(3, {"", "", "", "", "", "Tx six"});
    EXPECT_EQ(panel.Channel(5).ChannelNameO(), "Tx six");
    EXPECT_EQ(panel.Channel(5).ToolTip(), "In: Rx 6\nOut: Tx six");
    EXPECT_EQ(panel.Channel(4).ToolTip(), before);
    // Both the name and the tool tip built from it are announced, the name first.
    EXPECT_EQ(log.names, (std::vector<std::string>{"ChannelNameO", "ToolTip"}));

    // A page made later starts with the names known.
    auto later = panel.factory->CreateOperatingVm(panel.controlVm->DeviceOptionsVm());
    // This page was never loaded and no report came after it was made, so the name can only come
    // from what the device model already holds.
    EXPECT_EQ(later->Pair(2).Channel(1).ChannelNameI(), "Rx 6");
    EXPECT_EQ(later->Pair(2).Channel(1).DisplayOptions(),
              panel.controlVm->DeviceOptionsVm().DisplayOptions());
}

TEST(TarnEFunctionVmTest, NavigationOpensAndClosesThePairSettings)
{
    Panel panel;
    auto& pair = panel.Pair(6);
    // Channel 13 is the second of pair 6, and its command is the pair's, so the result is read
    // from the pair.
    const auto navigate = [&](std::any parameter) { panel.Channel(13).CmdNavigate().Execute(parameter); };
    navigate(std::int32_t{3});
    EXPECT_EQ(pair.SettingsViewId(), 4);
    // The same parameter a second time closes the view again, and 0 closes it whatever is open.
    // With nothing open, 0 changes nothing.
    navigate(std::int32_t{3});
    EXPECT_EQ(pair.SettingsViewId(), 0);
    navigate(std::int32_t{3});
    navigate(std::int32_t{0});
    EXPECT_EQ(pair.SettingsViewId(), 0);
    navigate(std::int32_t{0});
    EXPECT_EQ(pair.SettingsViewId(), 0);
    navigate(std::int32_t{2});
    // The parameter is a std::any, so its type counts: the text "3" is not the number 3 and opens
    // nothing.
    navigate(std::string("3"));
    EXPECT_EQ(pair.SettingsViewId(), 0);
}

TEST(TarnEAudioSettingsVmTest, ShowsTheReportedValuesAndSendsChoices)
{
    Panel panel;
    // Reported before the box exists. The box must fetch these values when it is loaded, since no
    // further report announces them.
    panel.Report(SettingsReport().ClockSource(2).DacLevel(1).TxSrate(6));
    auto vm = panel.factory->CreateAudioSettingsBoxVm();
    EXPECT_EQ(vm->ClockSourceChoices().size(), 3u);
    EXPECT_EQ(vm->ClockSourceChoices().back(), ClockSource::Input);
    EXPECT_EQ(vm->DacLevels().size(), 3u);
    EXPECT_EQ(vm->ClockSourceChoice(), ClockSource::Dante) << "nothing before it is shown";
    PropertyLog log(*vm);
    vm->OnViewLoaded();
    EXPECT_EQ(vm->ClockSourceChoice(), ClockSource::Input);
    // Level 1 is +20, and transmit rate code 6 is 192000 Hz.
    EXPECT_EQ(vm->DacLevel(), DacLevel::Plus20);
    EXPECT_EQ(vm->Srate(), Srate::Sr192000);
    EXPECT_EQ(log.names, (std::vector<std::string>{"ClockSourceChoice", "DacLevel", "Srate"}));

    // The value is the one already shown, so no command goes out.
    vm->SetDacLevel(DacLevel::Plus20);
    EXPECT_TRUE(panel.Sent().empty());
    vm->SetDacLevel(DacLevel::Plus24);
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{7, 2, 0, 0}}));

    // Out of range: dropped, the last valid value stays.
    panel.Report(SettingsReport().ClockSource(3).DacLevel(3).TxSrate(8));
    EXPECT_EQ(vm->ClockSourceChoice(), ClockSource::Input);
    // The level the user set stays, though the device last reported +20: a DAC level shows at
    // once, while a clock source waits for the device's report.
    EXPECT_EQ(vm->DacLevel(), DacLevel::Plus24);
    EXPECT_EQ(vm->Srate(), Srate::Sr192000);

    panel.Status(TxLock);
    EXPECT_TRUE(vm->IsClockLocked());
    vm->OnViewUnloaded();
    // Source 0 is Dante, so a box that still listened would change from Input here.
    panel.Report(SettingsReport().ClockSource(0));
    EXPECT_EQ(vm->ClockSourceChoice(), ClockSource::Input) << "an unloaded box follows nothing";
}

TEST(TarnEAudioSettingsVmTest, AClockSourceIsSentWhenItDiffersFromTheReportedOne)
{
    Panel panel;
    auto vm = panel.factory->CreateAudioSettingsBoxVm();
    vm->OnViewLoaded();
    vm->SetClockSourceChoice(ClockSource::Dante); // the device reports Dante already
    EXPECT_TRUE(panel.Sent().empty());
    vm->SetClockSourceChoice(ClockSource::ExtWck);
    // Command 6 carries the source's index: 0 Dante, 1 ExtWck, 2 Input.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{6, 1, 0, 0}}));
    EXPECT_EQ(vm->ClockSourceChoice(), ClockSource::Dante) << "until the device reports it";

    // The device reports ExtWck; Dante can be chosen again.
    panel.Report(SettingsReport().ClockSource(1));
    EXPECT_EQ(vm->ClockSourceChoice(), ClockSource::ExtWck);
    // The choice is compared with the report of ExtWck just received, so Dante now differs and is
    // sent, unlike at the start of the test.
    vm->SetClockSourceChoice(ClockSource::Dante);
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{6, 0, 0, 0}}));
}

} // namespace
} // namespace TarnETests
