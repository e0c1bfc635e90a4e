// The Solvane's device model end to end: the real transport and UDP hub against a simulated
// Solvane on loopback whose firmware keeps its own images and lays out the status and reports.
#include "SolvaneFirmware.h"
#include "SolvaneTestSupport.h"
#include "devices/solvane/models/PresetParts.h"
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvane/models/impl/Preset.h"
#include "devices/solvane/viewmodels/mixer/impl/FunctionVm.h"
#include "devices/solvanecommon/models/impl/GainControllers.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BusVm.h"
#include "platform/Clock.h"
#include "support/LoopbackDeviceFixture.h"
#include "support/RecordingNavigator.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeWriter.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

using namespace SolvaneTests;
using Devices::Solvane::Models::StatusArgs;
using TestSupport::SimulatedDevice;
using Op = StatusArgs::Opcode;

// Each test drives the real Device against a SolvaneFirmware behind the simulated device, once per
// protocol parameter. Open starts both ends and brings them in step. After that a test either
// changes the firmware and waits for the model to follow, or sends commands and checks both sides.
// Events are gathered in vectors by subscriptions, and the tests wait for them with PumpUntil.
class SolvaneLoopbackTest : public TestSupport::LoopbackDeviceFixture, public testing::WithParamInterface<int>
{
protected:
    ~SolvaneLoopbackTest() override
    {
        // The callbacks write into vectors, some of them locals of a test body that has already
        // ended by now. Releasing them before Stop keeps any event raised while stopping from
        // reaching those vectors.
        m_subscriptions.clear();
        // Still null when a test ended before Open had created the device.
        if (m_solvane)
            m_solvane->Stop();
    }

    // A Solvane of the test's protocol, started, polled once and holding every report.
    void Open()
    {
        TestSupport::SimulatedDeviceConfig config;
        config.productId = 3;
        // The same parameter also goes to the Device below and selects m_firmware's layout. All
        // three must agree, or the model would read the status block at the wrong offsets.
        config.protocolVersion = static_cast<std::uint8_t>(GetParam());
        config.hostName = "solvane-0c0ffe";
        // SolvaneFirmware::Report answers types 4 to 13, which makes ten.
        config.numDeviceReports = 10;
        // Must equal the size that StatusBlock returns. The newer layout uses it to the end, with
        // the lamp word at bytes 140 to 143.
        config.statusBlockSize = 144;
        config.numRxChannels = 32;
        config.numTxChannels = 32;
        StartSimulatedDevice(config);
        // The simulator and the fixture share this one object, so once it is running, tests reach
        // it through Firmware() and not directly.
        m_sim->SetFirmwareModel(m_firmware);
        auto device = std::make_shared<Devices::Solvane::Models::Impl::Device>(
            SimulatedIdentity(), static_cast<std::uint32_t>(GetParam()), SharedHub());
        // A plain pointer to the same object under its concrete type, since the tests need members
        // such as DeviceState and CommandSender.
        m_solvane = device.get();
        SetDevice(device);
        auto& state = m_solvane->DeviceState();
        // Subscribed before Start, so the vectors also collect what the first synchronisation
        // announces. Tests clear them before a step whose events they check.
        m_subscriptions.push_back(state.StatusReceiver().OnVoiceStatus().Subscribe(
            [this](const StatusArgs& a) { m_voiceEvents.push_back(a); }));
        m_subscriptions.push_back(state.LabelsState().OnReport().Subscribe(
            [this](const Devices::SolvaneCommon::Models::LabelReportArgs& a) { m_labels.push_back(a); }));
        m_subscriptions.push_back(state.PotsSettingsState().OnReport().Subscribe(
            [this](const Devices::Solvane::Models::PotRangeReportArgs& a) { m_ranges.push_back(a); }));
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
        ASSERT_TRUE(SyncAll());
    }

    // Status packets until the state holds the device's generation of every report, 1 to 13.
    bool SyncAll()
    {
        auto& rx = m_solvane->DeviceState().StatusReceiver();
        // Counts the types whose generation in the model differs from the simulator's. It is
        // evaluated anew on each call, so it falls while PumpUntil runs.
        const auto stale = [&]
        {
            int n = 0;
            for (std::uint8_t type = 1; type <= 13; ++type)
                n += rx.GetReportGeneration(type) != m_sim->Generation(type) ? 1 : 0;
            return n;
        };
        // Allows for two reports per status: 13 stale types go to 11, 9, 7, 5, 3, 1 and 0 in seven
        // rounds, which leaves one spare.
        for (int i = 0; i < 8 && stale() > 0; ++i)
        {
            // The target is fixed before the status goes out. Computed inside the wait, it would
            // move down with the count and not be reached until nothing was stale.
            const int expected = std::max(0, stale() - 2);
            m_sim->SendStatus();
            // A wait that runs out is not an error here: the next round sends another status, and
            // the final comparison decides.
            PumpUntil([&] { return stale() <= expected; });
        }
        return stale() == 0 && PollAndAnswer();
    }

    // The report types asked for since the last call.
    std::vector<int> Asked()
    {
        // Reading also empties the log, so a call whose result is dropped serves to discard
        // earlier requests.
        std::vector<int> types;
        for (const auto& packet : m_sim->Received(SimulatedDevice::OpGetReport))
            types.push_back(packet.payload.at(0));
        m_sim->ClearReceived();
        return types;
    }

    // Runs a change, or a check, on the firmware through the simulator. It raises no generation:
    // data that travels in a report also needs BumpGeneration, while lamps, meters and pots travel
    // in the status block and need only SendStatus.
    void Firmware(const std::function<void(SolvaneFirmware&)>& change)
    {
        // The cast holds because Open installs m_firmware, a SolvaneFirmware, as the model.
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& f)
                              { change(static_cast<SolvaneFirmware&>(f)); });
    }

    // Waits for the next command the device took and answers with a status.
    bool AnswerNextCommand(std::size_t& seen)
    {
        // seen is the number of commands already accounted for. It is raised before the wait and
        // kept by the caller, so successive calls wait for successive commands. On a timeout no
        // status is sent.
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, ++seen))
            return false;
        m_sim->SendStatus();
        return true;
    }

    // Parameter 4 gives the V4 layout and 5 the newer one. The test framework sets the parameter
    // before it constructs the fixture, so GetParam can be used here.
    std::shared_ptr<SolvaneFirmware> m_firmware = std::make_shared<SolvaneFirmware>(GetParam() <= 4);
    // Not owned, and null until Open has created the device.
    Devices::Solvane::Models::Impl::Device* m_solvane = nullptr;
    std::vector<StatusArgs> m_voiceEvents;
    std::vector<Devices::SolvaneCommon::Models::LabelReportArgs> m_labels;
    std::vector<Devices::Solvane::Models::PotRangeReportArgs> m_ranges;
    // Declared last and so destroyed first, before the vectors its callbacks write to.
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

TEST_P(SolvaneLoopbackTest, AStatusWithOneChangedGenerationBringsExactlyThatReport)
{
    Open();
    auto& state = m_solvane->DeviceState();
    // Default labels repeat every nine: 17 % 9 is 8, the voice's own label, and 17 / 9 is 1, which
    // gives the letter B.
    EXPECT_EQ(state.LabelsState().Labels()[17], "Comm B");
    // Discards the requests made while opening, so that the check at the end sees only those of
    // this change.
    Asked();
    m_labels.clear();

    Firmware([](SolvaneFirmware& f) { f.labels[4] = "Guest"; });
    // Changing the text does not raise the generation by itself, and the generation is what tells
    // the model that its labels are out of date.
    m_sim->BumpGeneration(4);
    m_sim->SendStatus();
    // The generation is confirmed on the receive thread once the report was taken.
    ASSERT_TRUE(PumpUntil(
        [&] {
            return !m_labels.empty() && state.StatusReceiver().GetReportGeneration(4) == m_sim->Generation(4);
        }));
    // Label 4 is announced as voice 0, index 4. The other 26 labels arrived in the same report
    // unchanged and must not be announced.
    EXPECT_EQ(m_labels, (std::vector<Devices::SolvaneCommon::Models::LabelReportArgs>{{0, 4, "Guest"}}));
    EXPECT_EQ(Asked(), (std::vector<int>{4}));
}

TEST_P(SolvaneLoopbackTest, CommandsReachTheFirmwareAndTheirResultsComeBack)
{
    Open();
    auto& state = m_solvane->DeviceState();
    std::size_t seen = m_sim->CountReceived(SimulatedDevice::OpSetControl);

    // A pot turned on the page: the firmware takes it and its status confirms it.
    state.PotsState().Pots()[10]->SetVolume(21);
    ASSERT_TRUE(AnswerNextCommand(seen));
    // Pots() counts from 1 and the firmware from 0, so Pots()[10] is pots[9].
    Firmware([](SolvaneFirmware& f) { EXPECT_EQ(f.pots[9].first, 21); });

    // A button pressed: the firmware lights its lamp and the status brings it.
    state.ButtonsState().Buttons()[27]->SetIsPressed(true);
    ASSERT_TRUE(AnswerNextCommand(seen));
    // Button 27 is bit 26 of the lamp word. The firmware toggles the lamp on a press, and it
    // starts dark, so one press lights it.
    ASSERT_TRUE(PumpUntil([&] { return state.ButtonsState().Buttons()[27]->IsLedLit(); }));

    // A label: the firmware raises the labels' generation and the report follows.
    m_labels.clear();
    m_solvane->CommandSender().SendLabel(26, "Booth");
    ASSERT_TRUE(AnswerNextCommand(seen));
    ASSERT_TRUE(PumpUntil([&] { return !m_labels.empty(); }));
    // Label 26 splits into voice 26 / 9 = 2 and index 26 % 9 = 8.
    EXPECT_EQ(m_labels.back(), (Devices::SolvaneCommon::Models::LabelReportArgs{2, 8, "Booth"}));

    // A pot range: the pot-settings report brings the range.
    m_solvane->CommandSender().SendPotRange(12, Vt::Device::Types::RangeType::Limited);
    ASSERT_TRUE(AnswerNextCommand(seen));
    ASSERT_TRUE(PumpUntil([&] { return !m_ranges.empty(); }));
    // Pot 12 is voice 1, index 3. The last value is bit 0 of its pot settings, the only bit the
    // range command changes.
    EXPECT_EQ(m_ranges.back(), (Devices::Solvane::Models::PotRangeReportArgs{1, 3, 1}));

    // A voice's gain and mode: the status announces them, the front-inputs report is stored.
    m_voiceEvents.clear();
    // The mode must go first. The firmware loads the new mode's stored gain when the mode changes,
    // and files a gain under the mode in force, so in the other order 120 would be stored for line
    // and then replaced by the microphone's 0.
    m_solvane->CommandSender().SendAnalogueInputMode(2, Vt::Device::Types::AnalogueInputMode::Mic);
    ASSERT_TRUE(AnswerNextCommand(seen));
    m_solvane->CommandSender().SendInputGainIndex(2, 120);
    ASSERT_TRUE(AnswerNextCommand(seen));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // Searched for rather than compared with the last event, because the mode change and
            // its gain are announced too.
            return std::find(m_voiceEvents.begin(), m_voiceEvents.end(),
                             StatusArgs{Op::AnalogueGainIndex, 2, 0, 120}) != m_voiceEvents.end();
        }));
    EXPECT_NE(
        std::find(m_voiceEvents.begin(), m_voiceEvents.end(), StatusArgs{Op::AnalogueInputMode, 2, 0, 2}),
        m_voiceEvents.end());
    m_sim->SendStatus();
    // The front-inputs report has four bytes per voice, three stored gains and the flags. Voice 2
    // starts at 8, and its microphone gain is at 9.
    ASSERT_TRUE(PumpUntil([&] { return state.FrontInputsState().State()[9] == 120; }));

    // Meters and the on-air lamp.
    m_voiceEvents.clear();
    Firmware(
        [](SolvaneFirmware& f)
        {
            f.onAir = true;
            f.meters[0] = 10;
        });
    // No generation is raised, as both the meters and the on-air bit are part of the status block
    // itself.
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return !m_voiceEvents.empty(); }));
    EXPECT_EQ(m_voiceEvents.back(), (StatusArgs{Op::OnAirLed, 0, 0, 1}));
    // The model turns the device's value round: 255 - 10 = 245. The firmware's resting value of
    // 255 therefore reads as 0.
    EXPECT_EQ(state.CaptureMeters()[0], 245);
}

// A bus strip of the mixer page.
struct NodeStrip final : Devices::SolvaneCommon::Models::IGainClient
{
    Vt::Device::Types::StripType StripType() const override { return Vt::Device::Types::StripType::BusNode; }
    // With 32 nodes to a bus, position 3 on bus 2 is location 3 + 32 * 2 = 67, the number used
    // throughout the test below.
    std::int32_t Position() const override { return 3; }
    // Called by GainControllers whenever the strip's controller changes. The strip keeps the
    // pointer without owning it, and the test compares it to see which controller is in use.
    void SetController(Devices::SolvaneCommon::Models::IGainController* c) override { controller = c; }
    Devices::SolvaneCommon::Models::IGainController* controller = nullptr;
};

TEST_P(SolvaneLoopbackTest, MixerChangesGoBothWaysAndAnAssignmentSwapsTheStripSController)
{
    Open();
    auto& state = m_solvane->DeviceState();
    auto& gains = state.DirectGainsState();
    Devices::SolvaneCommon::Models::Impl::GainControllers controllers(gains, state.PotsState(),
                                                                      state.PotAssignmentsState(), 32);
    NodeStrip strip;
    controllers.RegisterClient(strip);
    controllers.OnViewLoaded();
    controllers.SetCurrentBus(2);
    // Location 67 has no pot assigned yet, so the strip gets the direct gain controller.
    ASSERT_EQ(strip.controller, gains.GetController(Vt::Device::Types::StripType::BusNode, 3));

    // A node changed on the device reaches the controller of the current bus.
    Firmware([](SolvaneFirmware& f) { f.mixer[SolvaneFirmware::cVolumesAt + 3 + 32 * 2] = 15; });
    m_sim->BumpGeneration(11);
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil([&] { return strip.controller->Volume() == 15; }));

    // A volume set from the page goes out as its bytes; the device's next report agrees.
    m_sim->ClearReceived();
    // Counted after the log was cleared, so the baseline matches what AnswerNextCommand will find.
    std::size_t seen = m_sim->CountReceived(SimulatedDevice::OpSetControl);
    strip.controller->SetVolume(21);
    ASSERT_TRUE(AnswerNextCommand(seen));
    const auto sent = m_sim->Received(SimulatedDevice::OpSetControl);
    ASSERT_FALSE(sent.empty());
    // Opcode 21, volume 21, then location 67 as a 16-bit value, low byte first. The two equal
    // bytes at the front are unrelated.
    EXPECT_EQ(sent.back().payload, (std::vector<std::uint8_t>{21, 21, 67, 0}));
    // Waiting until the model holds the device's new mixer report makes the volume check below
    // cover the value after that report, not just the one set locally.
    ASSERT_TRUE(
        PumpUntil([&] { return state.StatusReceiver().GetReportGeneration(11) == m_sim->Generation(11); }));
    Firmware([](SolvaneFirmware& f) { EXPECT_EQ(f.mixer[SolvaneFirmware::cVolumesAt + 67], 21); });
    EXPECT_EQ(strip.controller->Volume(), 21);

    // An assignment made on the device swaps the strip's controller for the pot.
    Firmware([](SolvaneFirmware& f) { f.potAssignments[67] = 4; });
    m_sim->BumpGeneration(6);
    m_sim->SendStatus();
    // An assignment byte of 0 means none, and other values count pots from 1, so the stored 4 is
    // Pots()[4].
    ASSERT_TRUE(PumpUntil([&] { return strip.controller == state.PotsState().Pots()[4]; }));
    // The strip is declared after the controllers and destroyed before them, so the view is
    // unloaded while the strip still exists.
    controllers.OnViewUnloaded();
}

TEST_P(SolvaneLoopbackTest, TheMixerPageShowsEachBusSNodesAndFollowsAPairingMadeOnTheDevice)
{
    // Input 4 up on bus 3, input 9 on bus 20.
    m_firmware->mixer[SolvaneFirmware::cVolumesAt + 4 + 32 * 3] = 10;
    // Written directly, since nothing is running yet. The synchronisation in Open fetches it, so
    // no generation needs raising.
    m_firmware->mixer[SolvaneFirmware::cVolumesAt + 9 + 32 * 20] = 15;
    Open();
    FakeDisplayOptions options;
    TestSupport::RecordingNavigator navigator;
    Devices::Solvane::ViewModels::Mixer::Impl::FunctionVm page(*m_solvane, options, navigator);
    page.OnViewLoaded();
    ASSERT_TRUE(SyncAll()) << "a load fetches every report again";
    // The inputs now in the strip list, in list order. The filtered view leaves out the others.
    const auto shown = [&]
    {
        std::vector<std::uint32_t> inputs;
        for (const auto* strip : page.MixerBusVm().Strips().Items())
            inputs.push_back(strip->Position());
        return inputs;
    };
    // AllStrips also reaches strips that the filter hides and belongs to the implementation class.
    // The cast to a reference throws if the page holds another type.
    auto& strips = dynamic_cast<Devices::SolvaneCommon::ViewModels::Mixer::Impl::BusVm&>(page.MixerBusVm());

    page.BusSelectorVm().SelectBus(3);
    ASSERT_TRUE(PumpUntil([&] { return shown() == std::vector<std::uint32_t>{4}; }));
    EXPECT_EQ(strips.AllStrips()[4]->GainVm().Volume(), 10);
    page.BusSelectorVm().SelectBus(20);
    ASSERT_TRUE(PumpUntil([&] { return shown() == std::vector<std::uint32_t>{9}; }));
    EXPECT_EQ(strips.AllStrips()[9]->GainVm().Volume(), 15);
    // Input 4 is hidden on bus 20 but must still have followed the bus change: it reads that bus's
    // 0, not the 10 of bus 3.
    EXPECT_EQ(strips.AllStrips()[4]->GainVm().Volume(), 0);
    EXPECT_EQ(page.MasterStripVm().Position(), 20u);

    // Inputs 12 and 13 paired on the device: one item, the shown right strip moves to the left.
    page.SetIsFilteredView(false);
    page.InputSelectorVm().Select(13);
    // 0x49C is the first byte after the 1048 volumes that start at 0x84. It holds one bit per
    // input pair, so bit 6 is inputs 12 and 13.
    Firmware([](SolvaneFirmware& f) { f.mixer[0x49C] = 1u << 6; });
    m_sim->BumpGeneration(11);
    ASSERT_TRUE(SyncAll());
    // The 32 inputs become 31 items, as the pair counts as one.
    ASSERT_TRUE(PumpUntil([&] { return page.InputSelectorVm().Inputs().Count() == 31; }));
    // Input 13 was selected before the pairing. Its place is taken by 12, the left input of the
    // pair, next to 9, which is up on this bus.
    EXPECT_EQ(shown(), (std::vector<std::uint32_t>{9, 12}));
    EXPECT_EQ(strips.AllStrips()[12]->GainVm().Pairing(), Vt::Device::Types::ChannelPairing::Stereo);
    EXPECT_EQ(strips.AllStrips()[12]->Name(), m_solvane->DeviceState().InputInfos().Item(12).TypeName() +
                                                  " " + m_solvane->DeviceState().InputInfos().Item(12).Id());
    page.OnViewUnloaded();
}

TEST_P(SolvaneLoopbackTest, ModesLinksDcPinsAndAlertsComeIntoTheirStates)
{
    using namespace Devices::Solvane::Models;
    Open();
    auto& state = m_solvane->DeviceState();
    std::vector<ButtonModeReportArgs> modes;
    std::vector<ButtonLinkInfoArgs> infos;
    std::vector<DcPinInfoReportArgs> pins;
    std::vector<AlerterReportArgs> alerts;
    // Subscribed after Open, so these vectors start empty and receive only the changes made below.
    m_subscriptions.push_back(state.ButtonModesState().OnReport().Subscribe([&](const ButtonModeReportArgs& a)
                                                                            { modes.push_back(a); }));
    m_subscriptions.push_back(state.ButtonLinksState().OnInfo().Subscribe([&](const ButtonLinkInfoArgs& a)
                                                                          { infos.push_back(a); }));
    m_subscriptions.push_back(state.DcIoState().OnPinInfoReport().Subscribe([&](const DcPinInfoReportArgs& a)
                                                                            { pins.push_back(a); }));
    m_subscriptions.push_back(
        state.AlerterState().OnReport().Subscribe([&](const AlerterReportArgs& a) { alerts.push_back(a); }));

    // Changed on the device itself: each report brings its change.
    Firmware(
        [](SolvaneFirmware& f)
        {
            f.buttonModes[12] = 3;
            // Two bits per slave, so bits 10 and 11 are slave 5 of master 2.
            f.buttonLinks[2] = 0x3ull << 10;
            f.dcDirections = 0x8;
            // Chime volumes follow two blocks of 28 bytes, senders and receivers, so 56 + 1 is
            // voice 1.
            f.alerter[56 + 1] = 17;
        });
    // Only commands return the report types they changed. Images edited by hand need each
    // generation raised here.
    for (const std::uint8_t type : {7, 8, 10, 12})
        m_sim->BumpGeneration(type);
    ASSERT_TRUE(SyncAll());
    // Matching generations do not show that the subscribers have been called, so the events are
    // waited for as well.
    ASSERT_TRUE(
        PumpUntil([&] { return !modes.empty() && !infos.empty() && !pins.empty() && !alerts.empty(); }));
    EXPECT_EQ(modes, (std::vector<ButtonModeReportArgs>{{1, 3, Vt::Device::Types::ButtonMode::Cough}}));
    // Master 2 is voice 0, button 2. It went from no links to one, which is announced as a single
    // HasLinks event.
    EXPECT_EQ(infos, (std::vector<ButtonLinkInfoArgs>{{ButtonLinkInfoArgs::Opcode::HasLinks, 0, 2, 1}}));
    // Direction bit 3 stands for pin 3. The other three pins did not change and stay silent.
    EXPECT_EQ(pins, (std::vector<DcPinInfoReportArgs>{{DcPinInfoReportArgs::Opcode::Direction, 3, 1}}));
    EXPECT_EQ(alerts, (std::vector<AlerterReportArgs>{{AlerterReportArgs::Opcode::ChimeVolume, 1, 0, 17}}));

    // Set from the program: the firmware takes each command and its report comes back.
    std::size_t seen = m_sim->CountReceived(SimulatedDevice::OpSetControl);
    auto& sender = m_solvane->CommandSender();
    sender.SendButtonMode(26, Vt::Device::Types::ButtonMode::Latching);
    ASSERT_TRUE(AnswerNextCommand(seen));
    sender.SendButtonLink(2, 0, Vt::Device::Types::ButtonLinkEx::MomentaryOff);
    ASSERT_TRUE(AnswerNextCommand(seen));
    sender.SendDcInputOperation(1, 20, Devices::SolvaneCommon::Models::DcInputOperation::Follow);
    ASSERT_TRUE(AnswerNextCommand(seen));
    sender.SendAlertReceiver(9, 32);
    ASSERT_TRUE(AnswerNextCommand(seen));
    ASSERT_TRUE(SyncAll());
    EXPECT_EQ(state.ButtonModesState().Cached().modes[2], 2u << 24);
    // The new link, value 2 for slave 0, joins the one set earlier for slave 5. A command replaces
    // only its own slave's two bits.
    EXPECT_EQ(state.ButtonLinksState().Cached().links[2], (0x3ull << 10) | 0x2);
    // Pin 1 has words 4 to 7. Cluster 20 is in word 20 / 8 = 2 of these, at nibble 20 % 8 = 4,
    // hence the shift by 16.
    EXPECT_EQ(state.DcIoState().Cached().operations[4 + 2], 2u << 16);
    // Receivers start at byte 28, after the senders.
    EXPECT_EQ(state.AlerterState().Cached()[28 + 9], 32);
}

TEST_P(SolvaneLoopbackTest, APresetAppliedPartByPartReachesTheDeviceAsTheSelectedBlocks)
{
    // Values other than the defaults in several reports, so the comparisons below cannot be met by
    // blocks of zeros alone.
    m_firmware->buttonModes[3] = 2;
    m_firmware->buttonLinks[0] = 0x4;
    m_firmware->dcSources[1] = 0x10;
    m_firmware->alerter[5] = 7;
    m_firmware->labels[0] = "Host";
    Open();
    auto created = m_solvane->CreatePreset("Show");
    ASSERT_TRUE(PumpUntil([&] { return created.IsCompleted(); }));
    const auto preset = created.Result();
    ASSERT_NE(preset, nullptr);
    // Two parts come on top of those listed in cPresetParts. Together they set the width of the
    // selection mask.
    const auto parts = 2 + static_cast<std::int32_t>(Devices::Solvane::Models::cPresetParts.size());
    ASSERT_EQ(parts, 13);
    for (std::uint32_t part = 0; part < 13; ++part)
    {
        SCOPED_TRACE(part);
        // A mask with one bit set, so each round covers a single part.
        const auto expected = preset->GetSelectedParts(1u << part, parts);
        ASSERT_TRUE(expected.has_value());
        // The blocks of the device's own reports hold what it reported.
        const std::map<std::uint32_t, std::uint8_t> reportOf{{2, 11}, {4, 7}, {5, 8}, {9, 10}, {12, 12}};
        if (const auto found = reportOf.find(part); found != reportOf.end())
        {
            std::optional<Bytes> report;
            Firmware([&](SolvaneFirmware& f) { report = f.Report(found->second); });
            // The block starts with four bytes of its own, the first being the part's number. The
            // report's bytes follow unchanged.
            EXPECT_EQ(Bytes(expected->begin() + 4, expected->end()), report.value());
        }
        // The simulator keeps the presets of earlier rounds, so a new arrival is recognised by the
        // count and not by the list being filled.
        const std::size_t before = m_sim->Presets().size();
        auto applied = m_solvane->ApplyPreset(*preset, 1u << part, parts);
        ASSERT_TRUE(PumpUntil([&] { return m_sim->Presets().size() > before; }));
        EXPECT_EQ(m_sim->Presets().back(), *expected);
        EXPECT_EQ(m_sim->Presets().back().at(0), part);
        m_sim->SendStatus();
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                // Polling inside the condition lets the device model advance while the test waits
                // for the result to complete.
                m_solvane->OnPoll(Platform::Clock::TickCount());
                return applied.IsCompleted();
            }));
        EXPECT_TRUE(applied.Result());
    }
}

TEST_P(SolvaneLoopbackTest, AConvertedOlderPresetLeavesTheSampleRateAndClockSourceAsTheyAre)
{
    Open();
    auto unit = m_sim->UnitSettings();
    unit.srateChoice = 4;       // 96000 Hz
    unit.clockSourceChoice = 3; // internal
    m_sim->SetUnitSettings(unit);
    // The converted preset lacks these two choices and they are taken from the model, so the model
    // must hold the new unit settings before the preset is applied.
    ASSERT_TRUE(SyncAll());

    // A record of version 2.7.1: the ADC and DAC filters at 4 and 5, no rate or clock.
    Bytes payload(4096, 0);
    payload[4] = 1;
    payload[5] = 3;
    Vt::Lib::NativeBuffer record(8192);
    {
        // The writer's scope ends before a reader is taken from the same buffer.
        auto writer = record.GetWriter();
        // The record is a length of 3, the name without a terminator, the payload's length and the
        // payload: 4 + 3 + 4 + 4096 bytes, well within the 8192.
        writer.Write(std::uint32_t{3});
        writer.Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("Old"), 3));
        writer.Write(static_cast<std::uint32_t>(payload.size()));
        writer.Write(std::span<const std::uint8_t>(payload));
    }
    Devices::Solvane::Models::Impl::Preset converted;
    auto reader = record.GetReader();
    ASSERT_TRUE(converted.ConvertFrom(0, 2, reader));

    const auto parts = 2 + static_cast<std::int32_t>(Devices::Solvane::Models::cPresetParts.size());
    auto applied = m_solvane->ApplyPreset(converted, 0b1, parts); // "Audio settings"
    // No preset has been applied earlier in this test, so the first one to appear is the one
    // wanted.
    ASSERT_TRUE(PumpUntil([&] { return !m_sim->Presets().empty(); }));
    // After the four leading bytes come 1 and 3, the filters from the old record, then 4 and 3,
    // the sample rate and clock source set on the unit above.
    EXPECT_EQ(m_sim->Presets().back(), (Bytes{0, 0, 1, 0, 1, 3, 4, 3})) << "the unit's own choices";
    m_sim->SendStatus();
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            m_solvane->OnPoll(Platform::Clock::TickCount());
            return applied.IsCompleted();
        }));
    EXPECT_TRUE(applied.Result());
}

// Runs every test twice, so both status layouts and both forms of the front-inputs flags are
// covered. The parameter becomes a suffix of the test's name, such as Protocol4.
INSTANTIATE_TEST_SUITE_P(Layouts, SolvaneLoopbackTest, testing::Values(4, 5),
                         [](const testing::TestParamInfo<int>& info)
                         { return "Protocol" + std::to_string(info.param); });

} // namespace
